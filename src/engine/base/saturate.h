#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Integer arithmetic that stops at the limits of its type, for amounts that come from stored files.

namespace engine {

template <std::signed_integral T>
T SaturatedSum(T a, T b) {
    T sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

template <std::signed_integral T>
T SaturatedDifference(T a, T b) {
    T difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return difference;
}

inline int SaturatedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Cuts off the fraction. Not a number gives 0.
inline int SaturatedTruncation(double value) {
    constexpr double kLeast = std::numeric_limits<int>::min();
    constexpr double kMost = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, kLeast, kMost));
}

} // namespace engine
