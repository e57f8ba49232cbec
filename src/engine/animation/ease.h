#pragma once

namespace engine {

/// How a change is spread over its time: `In` starts slowly, `Out` ends slowly.
enum class Ease {
    Linear,
    OutQuad,
    OutQuart,
    OutCirc,
    InExpo,
    InOutSine,
    OutBack, ///< Overshoots by a tenth before it settles.
};

/// The share of the change that is made after the share `time` of the time. Exact at 0 and at 1.
float Eased(Ease ease, float time);

/// The value at `share` of the way, which may lie beyond either end. Exact at 0 and at 1.
template <class T>
T Blend(const T& from, const T& to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

} // namespace engine
