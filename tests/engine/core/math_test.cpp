/*
 * Pins down the conventions of the math helpers, the precision of the quick arctangent and the
 * bounds of random integers. Rotations are compared by what they do, since different angles can
 * describe the same one.
 */
#include "engine/core/math.h"

#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace halvex {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
    EXPECT_LT(Distance(Yaw(90) * kForward, kRight), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    // About Z right becomes up, about X up becomes forward, about Y forward becomes right again.
    // With X before Z the result would be up.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-6f);
    EXPECT_NEAR(SignedAngle(kForward, -kRight), -90, 1e-4f);
}

TEST(Math, RotationsSurviveTheTripThroughAnglesAndDirections) {
    EXPECT_LT(Distance(EulerAnglesOf(Euler(-10, -20, -30)), {350, 340, 330}), 1e-3f);
    // At a pitch of 90 or -90 yaw and roll turn about the same axis, so the angles may come back
    // different. The rotations are compared instead, by the absolute dot product, because a
    // quaternion and its negative are the same rotation.
    for (const Vec3 angles : {kZero, Vec3(30, 200, 100), Vec3(90, 40, 10), Vec3(-90, 10, 70), Vec3(170, 180, 0)}) {
        const Quat rotation = Euler(angles);
        const Vec3 forward = rotation * kForward;
        EXPECT_NEAR(std::abs(glm::dot(rotation, Euler(EulerAnglesOf(rotation)))), 1, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(rotation, LookRotation(forward, rotation * kUp))), 1, 1e-5f);
        EXPECT_LT(Distance(FromToRotation(forward, -kForward) * forward, -kForward), 1e-5f);
    }
}

TEST(Math, TheQuickArctangentStaysWithinItsErrorAllRoundAndAtAnyScale) {
    float worst = 0;
    for (int step = 0; step < 200000; ++step) {
        const double angle = (step / 200000.0 * 2 - 1) * 3.14159265358979;
        for (const double scale : {1e-3, 1.0, 700.0}) {
            const auto x = static_cast<float>(std::cos(angle) * scale);
            const auto y = static_cast<float>(std::sin(angle) * scale);
            const double error = std::abs(QuickAtan2(y, x) - std::atan2(double{y}, double{x}));
            // Near the half turn one result may be just below pi and the other just above -pi. The
            // shorter way round keeps that from counting as an error of almost 2 pi.
            worst = std::max(worst, static_cast<float>(std::min(error, 2 * 3.14159265358979 - error)));
        }
    }
    EXPECT_LT(worst, kQuickAtanError);
    EXPECT_EQ(QuickAtan2(0, 0), 0);
    EXPECT_EQ(QuickAtan2(0, 5), 0);
    EXPECT_NEAR(QuickAtan2(5, 0), kPi / 2, 1e-6f);
    EXPECT_NEAR(QuickAtan2(-5, 0), -kPi / 2, 1e-6f);
    // What is not a number stays so, as a walker's place that has gone wrong would.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [y, x] : {std::pair{0.0f, nan}, {nan, 0.0f}, {nan, 3.0f}, {3.0f, nan}}) {
        EXPECT_TRUE(std::isnan(QuickAtan2(y, x))) << y << ", " << x;
    }
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperBound) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace halvex
