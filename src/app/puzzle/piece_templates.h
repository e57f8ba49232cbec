#pragma once

#include <vector>

#include "core/pool_manager.h"

// The templates of the pooled pieces, by kind. Together they cover every `PoolInstanceType`.

namespace app {

/// The rectangle, which at layer 0 is the board, and the fixed shapes.
std::vector<PoolObject> BarTemplates();

PoolObject ScrewTemplate();

/// Key, lock, bomb and rewarded-hole marker.
std::vector<PoolObject> PropTemplates();

std::vector<PoolObject> EffectTemplates();

} // namespace app
