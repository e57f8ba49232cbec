#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/process_per_test.h"

namespace {

/// Sets what the sanitized test presets set and the caller has not, so that a sanitized program that is run
/// by hand passes as it does under CTest. It reaches the tests' processes, and the game programs that they
/// start: not this process, whose sanitizer has read its options already.
void AdoptTheSanitizedPresets() {
#ifdef UNFASTEN_SANITIZED
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
    setenv("TSAN_OPTIONS", "suppressions='" TSAN_SUPPRESSIONS "'", 0);
#endif
}

} // namespace

// The main of every test program.
int main(int argc, char** argv) {
    AdoptTheSanitizedPresets();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    try {
        // gtest owns its listeners.
        testing::UnitTest::GetInstance()->listeners().Append(
            std::make_unique<support::ProcessPerTest>(arguments).release());
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
