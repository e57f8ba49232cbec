#pragma once

#include "publisher/dwh/dwh_log.h"

namespace publisher {

/// Deprecated: DwhLogCache is now fused into DWHLog, there is now no reason to use DwhLogCache anymore.
struct DwhLogCache {
    static ILog& Instance() { return DWHLog::Log(); }
};

/// Deprecated, as `DwhLogCache` is.
using DwhSimplifyLog = DwhLogCache;

} // namespace publisher
