/*
 * Decides from the environment how long the reliability tests run, and drives their fuzzing: Fuzz
 * mutates a random sample, hands it to the check and stops at the first case that fails.
 */
#include "reliability/soak.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "reliability/mutator.h"

namespace soak {
namespace {

constexpr unsigned kHangSeconds = 120;

unsigned long Setting(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value == nullptr ? fallback : std::stoul(value);
}

} // namespace

bool IsLong() {
    return std::getenv("UNFASTEN_SOAK_SEED") != nullptr;
}

std::uint32_t Seed() {
    return Setting("UNFASTEN_SOAK_SEED", 1);
}

void Fuzz(const std::vector<std::string>& samples, int shortRunCases,
          const std::function<void(const std::string&)>& check) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::seconds(Setting("UNFASTEN_SOAK_SECONDS", 0));
    const std::string inputFile =
        fmt::format("{}.input", testing::UnitTest::GetInstance()->current_test_info()->name());

    Dice dice;
    int cases = 0;
    for (; IsLong() ? Clock::now() < end : cases < shortRunCases; ++cases) {
        const std::string input = Mutate(dice.Pick(samples), dice);
        if (IsLong()) {
            // The stream is a temporary that closes at the end of this statement, so the input is
            // written out before the check can crash.
            std::ofstream(inputFile, std::ios::binary) << input;
        }
        // Unless it is called off, the alarm ends the process by its signal.
        alarm(kHangSeconds);
        EXPECT_NO_THROW(check(input));
        alarm(0);
        // A failure returns from here, before the input file is removed, so a long run leaves the
        // failing input behind.
        ASSERT_FALSE(testing::Test::HasFailure())
            << "case " << cases << ": " << testing::PrintToString(input.substr(0, 4000));
    }
    std::filesystem::remove(inputFile);
    fmt::print("{} cases\n", cases);
}

} // namespace soak
