/*
 * Takes the measures that need fresh processes: loading, launch and memory. `Probes` starts a
 * probe program, waits for it to end, and parses the lines it printed into a `Report`, which the
 * measures reduce to one number. Its two temporary folders last as long as the `Probes` object, so
 * each run finds the progress and caches that earlier runs left. The measures rely on this and set
 * the starting level with a run of its own.
 */
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "measures.h"
#include "probes/report.h"
#include "samples.h"
#include "stage.h"
#include "support/child_process.h"

namespace bench {
namespace {

/// The loading counter takes 60 steps, one to a frame.
constexpr double kCounterMilliseconds = 1000;

// The vectors have one entry per level asked for, in that order. A game run without levels leaves
// both empty; the bare probe reports memory once and no loads.
struct Report {
    double launchMilliseconds = 0;
    std::vector<double> loadMilliseconds;
    std::vector<double> residentMegabytes;
};

/// Runs the probes as one player's programs: on the same stored progress and with the same driver caches.
class Probes {
public:
    Report Bare() const { return Run({"bare_probe"}); }

    /// Starts at the level at which the last run ended.
    Report Game(const std::vector<int>& levels = {}) const {
        std::vector<std::string> command{"game_probe", _data.Path()};
        for (const int level : levels) {
            command.push_back(std::to_string(level));
        }
        return Run(std::move(command));
    }

private:
    // Taken by value, because the first word, a bare program name, is replaced with a full path.
    Report Run(std::vector<std::string> command) const {
        // Finds the probes in the folder of the running program, whatever the working directory
        // is.
        command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
        // The dummy device stands in for a sound card, so that the sounds are decoded and mixed.
        std::vector<std::string> environment{"XDG_CACHE_HOME=" + _cache.Path().string(),
                                             "SDL_AUDIODRIVER=dummy"};
        // An X11 window needs these to reach its display. Each is handed on only if it is set
        // here.
        for (const std::string name : {"DISPLAY", "XAUTHORITY"}) {
            if (const char* value = std::getenv(name.c_str())) {
                environment.push_back(name + '=' + value);
            }
        }

        // Read before the process is created, so that its creation counts as part of the launch.
        const double start = MillisecondsNow();
        support::ChildProcess probe(command, environment);
        if (probe.Wait(std::chrono::minutes(10)) != 0) {
            throw std::runtime_error(command[0] + " failed: " + probe.Output());
        }
        Report report;
        std::istringstream lines(probe.Output());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("ready ")) {
                // The probe prints a reading of the shared clock, not a duration: a start at 5,000
                // and "ready 6200" make 1,200 ms.
                report.launchMilliseconds = std::stod(line.substr(line.find(' '))) - start;
            } else if (line.starts_with("load ")) {
                report.loadMilliseconds.push_back(std::stod(line.substr(line.find(' '))));
            } else if (line.starts_with("resident ")) {
                report.residentMegabytes.push_back(std::stod(line.substr(line.find(' '))));
            }
        }
        return report;
    }

    support::TempFolder _data;
    support::TempFolder _cache;
};

} // namespace

Figure Load() {
    constexpr double kFrameMilliseconds = 1000.0 / 60;
    const std::vector<int> levels = ShippedLevels();
    const Probes probes;
    // Infinity lets the first round's times replace every entry.
    std::vector<double> best(levels.size(), INFINITY);
    for (int round = 0; round < 7; ++round) {
        // Brings the stored progress back to the first level. Otherwise the run below would start
        // at the last level of the round before.
        probes.Game({levels.front()});
        std::ranges::transform(best, probes.Game(levels).loadMilliseconds, best.begin(),
                               [](double a, double b) { return std::min(a, b); });
    }
    const auto slowest = std::ranges::max_element(best);
    // Turns milliseconds into frames: 50 ms at 16.67 ms a frame is 3.
    return {
        *slowest / kFrameMilliseconds,
        fmt::format("{:.1f} ms for level {}; the mean is {:.1f} ms", *slowest, levels[slowest - best.begin()],
                    std::accumulate(best.begin(), best.end(), 0.0) / static_cast<double>(best.size()))};
}

Figure Launch() {
    // `HeaviestLevel` reads level files and needs an engine for that.
    const support::TestEngine forAssets;
    const Probes probes;
    // Untimed runs that fill the caches. This one also stores the heaviest level, at which the
    // timed launches then start.
    probes.Game({HeaviestLevel()});
    probes.Bare();
    Samples game;
    Samples floor;
    for (int round = 0; round < 5; ++round) {
        game.Add(probes.Game().launchMilliseconds);
        floor.Add(probes.Bare().launchMilliseconds);
    }
    // The counter's second is added to the floor because the game has to spend it: 1,800 ms
    // against 200 + 1,000 ms gives 1.5.
    return {game.Median() / (floor.Median() + kCounterMilliseconds),
            fmt::format("{:.0f} ms; a bare window {:.0f} ms and the counter {:.0f} ms", game.Median(),
                        floor.Median(), kCounterMilliseconds)};
}

Figure Memory() {
    const Probes probes;
    const double game = std::ranges::max(probes.Game(ShippedLevels()).residentMegabytes);
    const double floor = probes.Bare().residentMegabytes.at(0);
    return {game - floor, fmt::format("{:.1f} MB; a bare window {:.1f} MB", game, floor)};
}

Figure Growth() {
    constexpr std::size_t kEarly = 100;
    constexpr std::size_t kLate = 2000;
    const std::vector<int> shipped = ShippedLevels();
    std::vector<int> levels;
    for (std::size_t load = 0; load < kLate; ++load) {
        // Goes round the shipped levels as often as needed; with 30 of them, load 31 would be
        // level 1 again.
        levels.push_back(shipped[load % shipped.size()]);
    }
    const std::vector<double> resident = Probes().Game(levels).residentMegabytes;
    // Load n is at index n - 1. `at` throws if the probe reported fewer loads.
    const double early = resident.at(kEarly - 1);
    const double late = resident.at(kLate - 1);
    return {late - early,
            fmt::format("{:.2f} MB after load {}; {:.2f} MB after load {}", early, kEarly, late, kLate)};
}

} // namespace bench
