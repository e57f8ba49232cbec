#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace support {

/// Gives each test of a test program a process of its own when the program is asked for more than one, since
/// the game's singletons live as long as their process. Asked for one test, as CTest asks, the program runs
/// it in its own process as gtest always does, and this listener does nothing.
///
/// Asked for more, it takes over before the first test starts. It runs each selected test, in gtest's order
/// and one at a time, as `PROGRAM --gtest_filter=NAME --gtest_also_run_disabled_tests`, in this process's
/// folder and environment. It prints the whole output of each test that fails, then gtest's summary, and
/// ends the process: with status 1 if any test failed.
///
/// This process follows the options that choose the tests or shape the whole run, and no child gets them:
/// - `--gtest_filter` and `--gtest_also_run_disabled_tests` select, as gtest does.
/// - `--gtest_shuffle` and `--gtest_random_seed` give gtest's order, which a repeat keeps.
/// - `--gtest_repeat` runs the selection again, each test in a new process again.
/// - `--gtest_fail_fast` stops at the first test that fails.
/// - `--gtest_color` colours this process's lines, and each child's output the same way.
/// - `--gtest_output` is refused, since a child's report would cover its one test.
/// - `--test_timeout=SECONDS` ends a child that runs longer, 300 by default as under CTest; the test is
///   reported failed, with the limit.
///
/// Every other argument goes to each child as it was given: `--gtest_brief` and `--gtest_print_time`, which
/// this process follows too, `--gtest_break_on_failure`, `--gtest_catch_exceptions` and the like.
class ProcessPerTest : public testing::EmptyTestEventListener {
public:
    /// `arguments` are the program's, without its name, before gtest took its own out. Throws
    /// `std::invalid_argument` for a `--test_timeout` that is not a whole number of seconds.
    explicit ProcessPerTest(const std::vector<std::string>& arguments);

private:
    void OnTestIterationStart(const testing::UnitTest& unit, int iteration) override;

    /// Runs every iteration, and answers the exit status.
    int RunEveryIteration(const testing::UnitTest& unit) const;
    /// Answers whether every test passed or was skipped.
    bool RunIteration(const std::vector<std::string>& tests, int suites) const;
    std::vector<std::string> Command(const std::string& test) const;

    std::vector<std::string> _passedOn; ///< Each child's arguments before its own.
    std::chrono::seconds _timeout;
    bool _colour = false;
};

} // namespace support
