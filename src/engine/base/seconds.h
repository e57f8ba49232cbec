#pragma once

#include <chrono>

namespace engine {

/// The length of a frame, a wait or an animation. Literals such as `0.25s` and `6s` convert to it.
using Seconds = std::chrono::duration<float>;

} // namespace engine
