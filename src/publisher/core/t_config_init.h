#pragma once

#include "publisher/core/start_up_parts.h"

namespace publisher {

/// Applies the saved A/B answer, then holds the start-up until this run's fetch has succeeded or failed.
class TConfigInit final : public ITInit {
public:
    Steps Init() override;
};

} // namespace publisher
