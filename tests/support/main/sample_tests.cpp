// The tests of a sample program, which the tests of the test programs' main run whole and CTest never runs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace {

/// Stands for a game singleton, which a process can make once.
void ClaimTheProcess() {
    static bool claimed = false;
    ASSERT_FALSE(claimed) << "another test ran in this process";
    claimed = true;
}

TEST(Sample, Passes) {
    ClaimTheProcess();
    std::puts("the output of a passing test");
}

class SampleOfEach : public testing::TestWithParam<int> {};

TEST_P(SampleOfEach, Passes) {
    ClaimTheProcess();
}

INSTANTIATE_TEST_SUITE_P(Each, SampleOfEach, testing::Values(1, 2));

TEST(Sample, Fails) {
    ClaimTheProcess();
    ADD_FAILURE() << "the failure of a failing test";
}

TEST(Sample, IsSkipped) {
    GTEST_SKIP() << "the reason for a skipped test";
}

TEST(Sample, Crashes) {
    std::abort();
}

TEST(Sample, Hangs) {
    std::puts("the start of a hanging test");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::hours(1));
}

TEST(Sample, DISABLED_FailsWhenAskedFor) {
    ADD_FAILURE() << "the failure of a disabled test";
}

} // namespace
