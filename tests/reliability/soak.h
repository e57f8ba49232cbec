#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

/// The tests of this folder are short and repeatable, unless scripts/soak runs them: it sets
/// UNFASTEN_SOAK_SEED, which makes each one long, and UNFASTEN_SOAK_SECONDS, the time that each fuzzer gets.
namespace soak {

bool IsLong();
std::uint32_t Seed();

class Dice {
public:
    /// From 0 up to but not including `count`.
    int Below(std::size_t count) { return static_cast<int>(_generator() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(_generator); }

    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

private:
    std::mt19937 _generator{Seed()};
};

/// Hands `check` mutations of the `samples` until one fails the test: `shortRunCases` of them in a short run.
/// A case that hangs ends the process. In a long run the case in hand is kept in a file, in case it crashes.
void Fuzz(const std::vector<std::string>& samples, int shortRunCases,
          const std::function<void(const std::string&)>& check);

} // namespace soak
