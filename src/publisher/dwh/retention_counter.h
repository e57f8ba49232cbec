#pragma once

#include "publisher/core/date_time.h"
#include "publisher/core/start_up_parts.h"

namespace publisher {

/// Sends a retention log on the first run, and on the first start of each later day.
class RetentionCounter final : public ITInit {
public:
    /// The store's key for the time of the latest start.
    static constexpr const char* LatestLoginDateKey = "LATEST_DATE";

    Steps Init() override;

    static DateTime FirstLoginDate();
    /// Calendar days since the first login; never negative.
    static int Retention();
    /// Today is a later day than that of the latest start.
    static bool RetentionChanged();
};

} // namespace publisher
