/*
 * Runs each selected test in a child process of the same program and prints the results in gtest's
 * style. The constructor sorts the arguments, and `OnTestIterationStart` either leaves a single
 * test to gtest or hands the whole run to `RunEveryIteration` and exits with its answer. For each
 * test, `RunIteration` builds a command, lets `Run` start the child and `Judge` turn its status
 * and output into a `Result`, then reports it; the collected results make the summary. Parent and
 * child must agree on colour, because `Judge` searches the child's output for a line as the parent
 * would print it.
 */
#include "support/process_per_test.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "support/child_process.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::string_view kTimeoutOption = "--test_timeout";
constexpr std::chrono::seconds kTimeout{300}; ///< CTest's, as the test presets set it.
constexpr int kSignalStatus = 128;            ///< ChildProcess adds the signal that ended a child to this.

/// The options that this process follows, and so gives no child as they were given.
constexpr std::array<std::string_view, 9> kOwnOptions = {"--gtest_filter",  "--gtest_also_run_disabled_tests",
                                                         "--gtest_shuffle", "--gtest_random_seed",
                                                         "--gtest_repeat",  "--gtest_fail_fast",
                                                         "--gtest_color",   "--gtest_output",
                                                         kTimeoutOption};

bool IsOption(std::string_view argument, std::string_view option) {
    // The name must be followed by the end or by `=`, so a longer option that merely begins with
    // the same letters does not match.
    return argument.starts_with(option) &&
           (argument.size() == option.size() || argument[option.size()] == '=');
}

bool IsOwnOption(std::string_view argument) {
    return std::ranges::any_of(kOwnOptions,
                               [&](std::string_view option) { return IsOption(argument, option); });
}

std::chrono::seconds ParseTimeout(std::string_view value) {
    int seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Parsing stops at the first character that is not a digit, so `30s` leaves `end` short of the
    // value's end and is refused. An empty or too large number sets `error`, and `0` and `-5` fail
    // the last test.
    if (error != std::errc() || end != value.data() + value.size() || seconds <= 0) {
        throw std::invalid_argument(
            fmt::format("{} takes a whole number of seconds, not \"{}\"", kTimeoutOption, value));
    }
    return std::chrono::seconds(seconds);
}

/// Follows gtest's rule, but for its list of terminals, which takes any but a dumb one.
bool ColourWanted() {
    const std::string choice = GTEST_FLAG_GET(color);
    if (choice == "auto") {
        const char* terminal = std::getenv("TERM");
        return isatty(STDOUT_FILENO) != 0 && terminal != nullptr && std::string_view(terminal) != "dumb";
    }
    return choice == "yes" || choice == "true" || choice == "t" || choice == "1";
}

/// The tests that gtest has selected, by full name, in the order in which it would run them.
std::vector<std::string> SelectedTests(const testing::UnitTest& unit) {
    std::vector<std::string> tests;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            // The loops go over all tests in the program, and this leaves those that the filter
            // and the disabled-tests option let through.
            if (test.should_run()) {
                tests.push_back(fmt::format("{}.{}", suite.name(), test.name()));
            }
        }
    }
    return tests;
}

/// "1 test", "2 tests", as gtest counts.
std::string Count(std::size_t count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

/// Why a test failed where its output cannot say: the signal that ended it.
std::string CauseOf(int status) {
    // An aborted child has status 128 + 6 = 134, which gives signal 6 back. A plain failure, such
    // as status 1, gets no cause, since the test's own output explains it.
    return status > kSignalStatus ? strsignal(status - kSignalStatus) : "";
}

// `Look` uses the value as an index, so the order here must match its rows: `Failed` is 4 and
// takes the fifth row.
enum class Tag { Rule, Run, Ok, Skipped, Failed, Passed };

struct TagLook {
    std::string_view text;
    std::string_view colour; ///< The ANSI code that gtest gives it.
};

constexpr std::string_view kGreen = "\033[0;32m";
constexpr std::string_view kRed = "\033[0;31m";
constexpr std::string_view kPlain = "\033[m";

constexpr TagLook Look(Tag tag) {
    constexpr std::array<TagLook, 6> kLooks = {{{"[==========] ", kGreen},
                                                {"[ RUN      ] ", kGreen},
                                                {"[       OK ] ", kGreen},
                                                {"[  SKIPPED ] ", kGreen},
                                                {"[  FAILED  ] ", kRed},
                                                {"[  PASSED  ] ", kGreen}}};
    return kLooks.at(static_cast<std::size_t>(tag));
}

/// A line as gtest prints it, coloured or not.
std::string Tagged(bool colour, Tag tag, std::string_view text) {
    const TagLook look = Look(tag);
    return colour ? fmt::format("{}{}{}{}", look.colour, look.text, kPlain, text)
                  : fmt::format("{}{}", look.text, text);
}

void Print(bool colour, Tag tag, std::string_view text) {
    fmt::print("{}\n", Tagged(colour, tag, text));
    // Output to a pipe or a file is buffered in full, so without this the name of a long test
    // would not show while it runs.
    std::fflush(stdout);
}

struct Result {
    enum class Verdict { Passed, Skipped, Failed };

    std::string test;
    Verdict verdict = Verdict::Passed;
    std::string cause; ///< Why it failed, where its output cannot say.
    std::string output;
    milliseconds time{0};
};

std::size_t CountOf(const std::vector<Result>& results, Result::Verdict verdict) {
    return static_cast<std::size_t>(std::ranges::count(results, verdict, &Result::verdict));
}

/// Judges a test by how its process ended, or by its being still at work after `timeout`.
Result Judge(const std::string& test, std::optional<int> status, std::string output, bool colour,
             std::chrono::seconds timeout) {
    Result result{.test = test, .output = std::move(output)};
    // No status means that the limit passed with the child still at work.
    if (!status) {
        result.verdict = Result::Verdict::Failed;
        result.cause = fmt::format("timed out after {} s", timeout.count());
    } else if (*status != 0) {
        result.verdict = Result::Verdict::Failed;
        result.cause = CauseOf(*status);
    } else if (result.output.find(Tagged(colour, Tag::Skipped, test)) != std::string::npos) {
        // A skipped test also ends with status 0, so only gtest's line in the output tells it from
        // a passed one.
        result.verdict = Result::Verdict::Skipped;
    }
    return result;
}

/// Runs one test by `command`, which gives its output the colour `colour` says, and ends it after `timeout`.
Result Run(const std::string& test, std::vector<std::string> command, bool colour,
           std::chrono::seconds timeout) {
    const auto start = Clock::now();
    ChildProcess child(std::move(command), {}, ChildProcess::Surroundings::Alike);
    const std::optional<int> status = child.WaitFor(timeout);
    child.Wait(std::chrono::seconds(0));
    Result result = Judge(test, status, child.Output(), colour, timeout);
    // The time covers starting the child and collecting its output, not just the test body.
    result.time = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    return result;
}

/// Prints the line with which gtest ends a test, after the whole output of one that failed.
void Report(bool colour, const Result& result) {
    std::vector<std::string> notes;
    if (!result.cause.empty()) {
        notes.push_back(result.cause);
    }
    if (GTEST_FLAG_GET(print_time)) {
        notes.push_back(fmt::format("{} ms", result.time.count()));
    }
    // A test that aborts after 12 ms reads `Sample.Crashes (Aborted, 12 ms)`; with no notes the
    // name stands alone.
    const std::string line =
        notes.empty() ? result.test : fmt::format("{} ({})", result.test, fmt::join(notes, ", "));
    if (result.verdict == Result::Verdict::Failed) {
        // A crash can cut the output off in the middle of a line, so a missing line end is added
        // to keep the tag at the start of its own line.
        fmt::print("{}{}", result.output, result.output.empty() || result.output.ends_with('\n') ? "" : "\n");
        Print(colour, Tag::Failed, line);
    } else if (!GTEST_FLAG_GET(brief)) {
        Print(colour, result.verdict == Result::Verdict::Passed ? Tag::Ok : Tag::Skipped, line);
    }
}

/// Lists the tests of one verdict under a count, and answers the count.
std::size_t List(bool colour, const std::vector<Result>& results, Result::Verdict verdict) {
    const Tag tag = verdict == Result::Verdict::Failed ? Tag::Failed : Tag::Skipped;
    const std::size_t count = CountOf(results, verdict);
    if (count > 0) {
        Print(colour, tag, Count(count, "test") + ", listed below:");
    }
    for (const Result& result : results) {
        if (result.verdict == verdict) {
            Print(colour, tag,
                  result.cause.empty() ? result.test : fmt::format("{} ({})", result.test, result.cause));
        }
    }
    return count;
}

/// Prints gtest's summary of an iteration.
void Summarise(bool colour, const std::vector<Result>& results, int suites, milliseconds time) {
    const std::string total = GTEST_FLAG_GET(print_time) ? fmt::format(" ({} ms total)", time.count()) : "";
    // The count is of the tests that ran, which are fewer than those selected when
    // `--gtest_fail_fast` stopped the iteration.
    Print(
        colour, Tag::Rule,
        fmt::format("{} from {} ran.{}", Count(results.size(), "test"), Count(suites, "test suite"), total));
    Print(colour, Tag::Passed, Count(CountOf(results, Result::Verdict::Passed), "test") + ".");
    List(colour, results, Result::Verdict::Skipped);
    const std::size_t failed = List(colour, results, Result::Verdict::Failed);
    if (failed > 0) {
        fmt::print("\n{:2} FAILED {}\n", failed, failed == 1 ? "TEST" : "TESTS");
    }
}

} // namespace

// `ColourWanted` reads a gtest flag, so the object must be made after `InitGoogleTest`, though
// from arguments copied before it.
ProcessPerTest::ProcessPerTest(const std::vector<std::string>& arguments)
    : _timeout(kTimeout), _colour(ColourWanted()) {
    for (const std::string& argument : arguments) {
        if (IsOption(argument, kTimeoutOption)) {
            // The `+ 1` passes over the `=`, so `--test_timeout=60` leaves `60`. If the option is
            // given twice, the last one counts.
            _timeout = ParseTimeout(std::string_view(argument).substr(kTimeoutOption.size() + 1));
        } else if (!IsOwnOption(argument)) {
            _passedOn.push_back(argument);
        }
    }
}

void ProcessPerTest::OnTestIterationStart(const testing::UnitTest& unit, int /*iteration*/) {
    // This also keeps a child from starting children of its own: its filter names one test, so it
    // returns here and gtest runs that test.
    if (unit.test_to_run_count() <= 1) {
        return;
    }
    if (!GTEST_FLAG_GET(output).empty()) {
        fmt::print(stderr,
                   "--gtest_output reports on one process: ask for one test at a time, as CTest does\n");
        // Returning would let gtest go on and run all the selected tests in this process.
        std::exit(EXIT_FAILURE);
    }
    // gtest cannot be told to leave out the tests that it has selected, so this process ends here.
    std::exit(RunEveryIteration(unit));
}

int ProcessPerTest::RunEveryIteration(const testing::UnitTest& unit) const {
    // The list is taken once, before the loop, so every repeat keeps the same order, shuffled or
    // not.
    const std::vector<std::string> tests = SelectedTests(unit);
    const int suites = unit.test_suite_to_run_count();
    const int repeat = GTEST_FLAG_GET(repeat);
    if (!GTEST_FLAG_GET(brief)) {
        Print(_colour, Tag::Rule,
              fmt::format("Each test runs in a process of its own, for up to {} s.", _timeout.count()));
    }
    bool passed = true;
    // A negative `repeat` goes on without end, unless `--gtest_fail_fast` stops it after an
    // iteration with a failure.
    for (int iteration = 0; (repeat < 0 || iteration < repeat) && (passed || !GTEST_FLAG_GET(fail_fast));
         ++iteration) {
        // gtest's own printer comes before this appended listener and normally gives the first
        // iteration its heading, so only repeats need one here.
        if (iteration > 0) {
            fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", iteration + 1);
            Print(
                _colour, Tag::Rule,
                fmt::format("Running {} from {}.", Count(tests.size(), "test"), Count(suites, "test suite")));
        }
        // `RunIteration` stands on the left so that it is called even after an earlier failure;
        // the other way round, `&&` would skip it.
        passed = RunIteration(tests, suites) && passed;
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool ProcessPerTest::RunIteration(const std::vector<std::string>& tests, int suites) const {
    const auto start = Clock::now();
    std::vector<Result> results;
    for (const std::string& test : tests) {
        if (!GTEST_FLAG_GET(brief)) {
            Print(_colour, Tag::Run, test);
        }
        results.push_back(Run(test, Command(test), _colour, _timeout));
        Report(_colour, results.back());
        // The tests after this one get no `Result`, so the summary leaves them out.
        if (results.back().verdict == Result::Verdict::Failed && GTEST_FLAG_GET(fail_fast)) {
            break;
        }
    }
    Summarise(_colour, results, suites, std::chrono::duration_cast<milliseconds>(Clock::now() - start));
    // Skipped tests do not count against the iteration.
    return CountOf(results, Result::Verdict::Failed) == 0;
}

std::vector<std::string> ProcessPerTest::Command(const std::string& test) const {
    // On Linux this link leads to the running program, whatever name or relative path it was
    // started by.
    std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe")};
    command.insert(command.end(), _passedOn.begin(), _passedOn.end());
    command.push_back("--gtest_filter=" + test);
    // The selection was made in the parent, so a disabled test that reached this point was asked
    // for. Without the option the child would not run it.
    command.emplace_back("--gtest_also_run_disabled_tests");
    // Left to `auto`, the child would decide by its own output stream and could differ from the
    // line that `Judge` looks for.
    command.push_back(fmt::format("--gtest_color={}", _colour ? "yes" : "no"));
    return command;
}

} // namespace support
