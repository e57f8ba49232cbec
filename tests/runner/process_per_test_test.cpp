/*
 * Runs a program of sample tests as a child process and checks its exit status and what it prints,
 * which fixes how the test runner separates, selects, repeats and reports tests. RunSample does
 * the run for both tests: the first checks the report on the whole program, the second goes
 * through a table of options. The expected names and counts follow the sample tests and must
 * change with them.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/child_process.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct SampleRun {
    int status = 0;
    std::string output;
};

SampleRun RunSample(std::vector<std::string> arguments) {
    // The path of the program goes ahead of its options, as the first argument.
    arguments.insert(arguments.begin(), SAMPLE_TESTS);
    support::ChildProcess program(std::move(arguments));
    const int status = program.Wait();
    // The output is taken only after the program has ended.
    return {status, program.Output()};
}

TEST(TestProgram, RunWholeGivesEachTestAProcessOfItsOwnAndNamesEveryFailure) {
    // The limit ends the hanging test soon, and leaves the others, which take milliseconds, plenty of time.
    const auto [status, output] = RunSample({"--test_timeout=3"});

    EXPECT_EQ(status, 1);
    for (const std::string shown :
         {"[==========] Each test runs in a process of its own, for up to 3 s.\n",
          "[       OK ] Sample.Passes (", "[       OK ] Each/SampleOfEach.Passes/0 (",
          "[       OK ] Each/SampleOfEach.Passes/1 (", "the failure of a failing test",
          "the start of a hanging test"}) {
        EXPECT_THAT(output, HasSubstr(shown));
    }
    // What a passing test prints is held back, while the output of a failing or hanging one is
    // shown.
    EXPECT_THAT(output, Not(HasSubstr("the output of a passing test")));
    EXPECT_THAT(output, Not(HasSubstr("disabled test")));
    // The three that pass are Sample.Passes and both instances of Each/SampleOfEach.Passes. One
    // skipped and three failed make seven, and the disabled test is not counted. As one string,
    // this also fixes the order of the lists.
    EXPECT_THAT(output, HasSubstr("[  PASSED  ] 3 tests.\n"
                                  "[  SKIPPED ] 1 test, listed below:\n"
                                  "[  SKIPPED ] Sample.IsSkipped\n"
                                  "[  FAILED  ] 3 tests, listed below:\n"
                                  "[  FAILED  ] Sample.Fails\n"
                                  "[  FAILED  ] Sample.Crashes (Aborted)\n"
                                  "[  FAILED  ] Sample.Hangs (timed out after 3 s)\n"
                                  "\n 3 FAILED TESTS\n"));
}

TEST(TestProgram, FollowsTheOptionsThatChooseRepeatAndReportTheTests) {
    // No row runs Sample.Hangs, which would last until the time limit. Sample.Crashes comes after
    // Sample.Fails, so with --gtest_fail_fast its name must not appear. Options that are refused
    // must stop the program before any "[ RUN" line.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> shown;
        // Must not be empty, since every output contains the empty string.
        std::string hidden;
    } cases[] = {
        // As CTest asks: the test runs in the program's own process, as gtest runs it.
        {{"--gtest_filter=Sample.Fails", "--gtest_also_run_disabled_tests"},
         1,
         {"the failure of a failing test", "[  FAILED  ] 1 test, listed below:"},
         "process of its own"},
        {{"--gtest_filter=*Passes*", "--gtest_repeat=2"},
         0,
         {"Repeating all tests (iteration 2) . . .", "[  PASSED  ] 3 tests.\n\nRepeating"},
         "FAILED"},
        {{"--gtest_filter=Sample.*-Sample.Hangs", "--gtest_fail_fast"},
         1,
         {"[  FAILED  ] Sample.Fails"},
         "Crashes"},
        {{"--gtest_filter=Sample.Passes:Sample.DISABLED_*", "--gtest_also_run_disabled_tests"},
         1,
         {"the failure of a disabled test", "[  FAILED  ] Sample.DISABLED_FailsWhenAskedFor"},
         "the failure of a failing test"},
        {{"--gtest_brief=1", "--gtest_filter=-Sample.Hangs"},
         1,
         {"the failure of a failing test", "[  FAILED  ] Sample.Crashes"},
         "[       OK ]"},
        {{"--gtest_filter=Sample.IsSkipped:Sample.Passes", "--gtest_color=yes"},
         0,
         {"\033[0;32m[  SKIPPED ] \033[mSample.IsSkipped\n", "\033[0;32m[  PASSED  ] \033[m1 test.\n"},
         "the output of a passing test"},
        {{"--gtest_output=xml"}, 1, {"--gtest_output reports on one process"}, "[ RUN"},
        {{"--gtest_list_tests"},
         0,
         {"Sample.\n  Passes\n  Fails\n  IsSkipped\n  Crashes\n  Hangs\n  DISABLED_FailsWhenAskedFor\n"
          "Each/SampleOfEach.\n  Passes/0  # GetParam() = 1\n"},
         "[ RUN"},
        {{"--test_timeout=soon"},
         1,
         {"--test_timeout takes a whole number of seconds, not \"soon\""},
         "[ RUN"},
    };
    for (const auto& [arguments, status, shown, hidden] : cases) {
        const SampleRun run = RunSample(arguments);
        // The first argument names the row in a failure, so each row needs at least one.
        EXPECT_EQ(run.status, status) << arguments.front();
        for (const std::string& text : shown) {
            EXPECT_THAT(run.output, HasSubstr(text)) << arguments.front();
        }
        EXPECT_THAT(run.output, Not(HasSubstr(hidden))) << arguments.front();
    }
}

} // namespace
