#include <cstdio>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/process_per_test.h"

// The main of every test program.
int main(int argc, char** argv) {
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
