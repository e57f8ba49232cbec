/*
 * Turns a subcommand into work on levels. Solving, checking and rating share one signature, so a
 * single helper registers all three and runs the chosen one over the selected levels, joining the
 * answers into the exit status. The link between them is the solution file: solving writes it,
 * while checking and rating load it and replay or measure against it. Drawing the contact sheet
 * stands apart and takes neither levels nor seeds.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/io/json_record.h"
#include "level_tool/contact_sheet.h"
#include "level_tool/process.h"
#include "level_tool/random_player.h"
#include "level_tool/search.h"
#include "support/level_player.h"
#include "support/source_tree.h"

namespace level_tool {
namespace {

using support::LevelPlayer;
using support::Solution;

struct Options {
    std::vector<int> levels;
    int seeds = 20;
    int budget = 1500;
    bool afresh = false;
};

std::vector<int> AllLevels() {
    std::vector<int> levels(support::LevelCount());
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

// Goes through seeds 0 to `seeds` - 1 without stopping at the first failure, because callers
// report the count itself.
int CountSeeds(int seeds, const std::function<bool(int)>& holds) {
    int count = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        count += holds(seed) ? 1 : 0;
    }
    return count;
}

void Save(const Solution& solution, int level) {
    std::vector<std::string> lines;
    for (const support::Move& move : solution.moves) {
        lines.push_back(engine::ToJson(move));
    }
    std::ofstream file;
    // Set before opening, so that a failed open, write or close throws and ends up as an error
    // message in `main`.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(Solution::PathOf(level));
    file << fmt::format("{{\"moves\":[\n  {}\n]}}\n", fmt::join(lines, ",\n  "));
    // Closed by hand because the last flush can fail, and the destructor would swallow that error.
    file.close();
}

bool SolveLevel(int level, const Options& options) {
    const bool resume = !options.afresh && std::filesystem::exists(Solution::PathOf(level));
    const SearchResult result =
        Solve(level, resume ? Solution::Load(level) : Solution(), options.seeds, options.budget);
    // A failed search leaves any saved solution as it was and draws the moves that came nearest
    // instead.
    if (!result.found) {
        const auto picture = support::SourceTree() / fmt::format("build/unsolved_{}.png", level);
        DrawMoves(level, result.solution.moves, picture);
        fmt::print("Level {}: no solution in {} tries; see {}\n", level, result.tries, picture.string());
        return false;
    }
    Save(result.solution, level);
    fmt::print("Level {}: {} moves, {:.0f} s, found in {} tries\n", level, result.solution.moves.size(),
               result.solution.HumanSeconds(), result.tries);
    return true;
}

bool CheckLevel(int level, const Options& options) {
    const Solution solution = Solution::Load(level);
    const auto rests = [&](int seed) {
        return InChildProcess([&] { return LevelPlayer(level, seed).StaysAtRest(); });
    };
    // Rest is tested under seeds 0 and 1 whatever `--seeds` says; the option governs only the
    // games played with the solution.
    const bool atRest = CountSeeds(2, rests) == 2;
    const int wins = CountSeeds(options.seeds, [&](int seed) { return Wins(level, solution, seed); });
    fmt::print("Level {}: {}, won under {} of {} seeds\n", level, atRest ? "at rest" : "NOT AT REST", wins,
               options.seeds);
    return atRest && wins == options.seeds;
}

bool RateLevel(int level, const Options& options) {
    const int moves = static_cast<int>(Solution::Load(level).moves.size());
    const int wins =
        CountSeeds(options.seeds, [&](int seed) { return RandomPlayerWins(level, 3 * moves, seed); });
    // Whole-number division rounds down: 1 win in 3 games prints 33%. The option's check for a
    // positive number keeps the divisor from being zero.
    fmt::print("Level {}: {} moves, random play wins {}%\n", level, moves, 100 * wins / options.seeds);
    // A rating has no pass or fail, so it leaves the exit status alone.
    return true;
}

int Run(int argc, char** argv) {
    CLI::App program("Solves, checks and rates the levels by playing the real game. See docs/levels.md.");
    program.require_subcommand(1);
    // Shared by the subcommands, so a default set here holds for each of them until the command
    // line replaces it.
    Options options{.levels = AllLevels()};
    bool passed = true;

    const auto addCommand = [&](const char* name, const char* description, bool (*run)(int, const Options&)) {
        CLI::App* command = program.add_subcommand(name, description);
        command->add_option("levels", options.levels, "Level numbers; all by default")
            ->check(CLI::Range(1, support::LevelCount()));
        command->add_option("--seeds", options.seeds, "Games to play of each level")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        // `run` is copied because it is a parameter of a call that has returned by the time
        // parsing invokes this. The rest are locals of `Run`, which outlive the parsing.
        return command->callback([&, run] {
            for (const int level : options.levels) {
                // The call stands before `&&`, so an earlier failure doesn't keep later levels
                // from running.
                passed = run(level, options) && passed;
            }
        });
    };
    CLI::App* solve = addCommand("solve", "Find or repair the solutions in tests/solutions", SolveLevel);
    solve->add_option("--budget", options.budget, "Moves to try before giving up")->capture_default_str();
    solve->add_flag("--afresh", options.afresh, "Ignore the present solution");
    addCommand("check", "Check that levels start at rest and that their solutions win", CheckLevel);
    addCommand("rate", "Play at random, with three times the solution's moves", RateLevel);
    program.add_subcommand("sheet", "Draw all levels into docs/levels.png")->callback([] {
        DrawLevels(AllLevels(), support::SourceTree() / "docs/levels.png");
    });

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too; `exit` prints the fitting text and gives the
        // status. Other exceptions from the callbacks pass on to `main`.
        return program.exit(error);
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace level_tool

int main(int argc, char** argv) {
    try {
        return level_tool::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "level_tool: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
