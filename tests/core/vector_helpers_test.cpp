/*
 * Checks the direction of a vector rotation and that repeated turns do not drift noticeably.
 */
#include "core/vector_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(RotateVector, TurnsCounterClockwiseAndTwelveStepsCloseAHoleCircle) {
    const glm::vec2 quarter = GameHelper::RotateVector({1, 0}, 90);
    // The cosine of 90 degrees in float radians is not quite zero, and the tiny remainder is
    // expected here.
    EXPECT_FLOAT_EQ(quarter.x, -4.371139e-8F);
    EXPECT_FLOAT_EQ(quarter.y, 1);

    glm::vec2 point{0.45F, 0};
    for (int step = 0; step < 12; ++step) {
        point = GameHelper::RotateVector(point, 30);
    }
    EXPECT_NEAR(point.x, 0.45F, 1e-6);
    EXPECT_NEAR(point.y, 0, 1e-6);
}

} // namespace
