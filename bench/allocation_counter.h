#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new`, as all of the game's containers and objects do.
std::size_t AllocationCount();

} // namespace bench
