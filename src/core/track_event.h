#pragma once

#include <string>

namespace Extension {

/// Reports a click to the first analytics service as `buttonName`, or `buttonName`_`value` when there is a
/// value, and with `withSecondTracking` the two apart to the second service.
void TrackEvent(const std::string& buttonName, const std::string& value, bool withSecondTracking);

} // namespace Extension
