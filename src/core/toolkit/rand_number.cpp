/*
 * Draws whole and fractional numbers from one shared Mersenne Twister, which is seeded by the
 * first draw that needs it unless `ResetRandom` came earlier.
 */
#include "core/toolkit/rand_number.h"

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>

#include "engine/base/clock.h"

namespace RandNumber {
namespace {

std::optional<std::mt19937> generator;

std::mt19937& Rand() {
    if (!generator) {
        ResetRandom();
    }
    return *generator;
}

} // namespace

void ResetRandom() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::local_days kFirstDay(std::chrono::year(1) / std::chrono::January / 1);
    const Ticks ticks = engine::Clock::Instance().LocalNow() - kFirstDay;
    // Keeps the low 32 bits of a count of 100-nanosecond ticks, so seeds repeat after about 429
    // seconds.
    generator.emplace(static_cast<std::uint32_t>(ticks.count()));
}

int Random(int inclusiveMin, int exclusiveMax) {
    if (inclusiveMin > exclusiveMax) {
        throw std::out_of_range("inclusiveMin is greater than exclusiveMax");
    }
    // The distribution includes both its ends, hence the -1: bounds 0 and 3 give 0, 1 or 2. Equal
    // bounds draw nothing.
    return inclusiveMin == exclusiveMax
               ? inclusiveMin
               : std::uniform_int_distribution(inclusiveMin, exclusiveMax - 1)(Rand());
}

float Random(float inclusiveMin, float inclusiveMax) {
    const double share = std::uniform_real_distribution<double>()(Rand());
    // The share stays below 1, but rounding to float can still yield `inclusiveMax` itself.
    return static_cast<float>(share * (inclusiveMax - inclusiveMin) + inclusiveMin);
}

float Random01() {
    return Random(0.0F, 1.0F);
}

} // namespace RandNumber
