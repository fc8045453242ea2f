#include "engine/core/math.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace halvex {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
    EXPECT_LT(Distance(Yaw(90) * kForward, kRight), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-6f);
    EXPECT_NEAR(SignedAngle(kForward, -kRight), -90, 1e-4f);
}

TEST(Math, RotationsSurviveTheTripThroughAnglesAndDirections) {
    EXPECT_LT(Distance(EulerAnglesOf(Euler(-10, -20, -30)), {350, 340, 330}), 1e-3f);
    for (const Vec3 angles : {kZero, Vec3(30, 200, 100), Vec3(90, 40, 10), Vec3(-90, 10, 70), Vec3(170, 180, 0)}) {
        const Quat rotation = Euler(angles);
        const Vec3 forward = rotation * kForward;
        EXPECT_NEAR(std::abs(glm::dot(rotation, Euler(EulerAnglesOf(rotation)))), 1, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(rotation, LookRotation(forward, rotation * kUp))), 1, 1e-5f);
        EXPECT_LT(Distance(FromToRotation(forward, -kForward) * forward, -kForward), 1e-5f);
    }
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperBound) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace halvex
