/*
 * Runs one measure per process, chosen by name, or prints the names one to a line. The result goes
 * to standard output as name, value and target, while its explanation goes to standard error, so
 * that a script can read the one without the other. An exception ends the program with its message
 * and a failure code.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fmt/core.h>

#include "measures.h"

namespace {

struct Measure {
    std::string_view name;
    bench::Figure (*take)();
    // Printed beside the figure; the exit code does not depend on it.
    double target;
};

// The size is written out: a missing entry would leave a null `take` at the end, and an extra one
// would not compile.
constexpr std::array<Measure, 9> kMeasures{{
    {"simulate", bench::Simulate, 1.3},
    {"draw", bench::Draw, 3},
    {"load", bench::Load, 1},
    {"launch", bench::Launch, 1.3},
    {"idle", bench::Idle, 0.25},
    {"allocations", bench::Allocations, 0},
    {"memory", bench::Memory, 60},
    {"growth", bench::Growth, 1},
    {"scaling", bench::Scaling, 1.5},
}};

} // namespace

/// Takes the measure that its argument names; without one, lists the names.
int main(int argc, char** argv) try {
    if (argc < 2) {
        for (const Measure& measure : kMeasures) {
            fmt::print("{}\n", measure.name);
        }
        return EXIT_SUCCESS;
    }
    const auto* measure = std::ranges::find(kMeasures, argv[1], &Measure::name);
    if (measure == kMeasures.end()) {
        throw std::invalid_argument(fmt::format("There is no measure named '{}'", argv[1]));
    }
    const bench::Figure figure = measure->take();
    fmt::print(stderr, "{}: {}\n", measure->name, figure.basis);
    fmt::print("{} {:.3g} {}\n", measure->name, figure.value, measure->target);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "unfasten_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
