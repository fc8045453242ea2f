#include "engine/physics/simulation/volume.h"

#include <cstring>

#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex::simulation {
namespace {

bool SameBits(const Pose& a, const Pose& b) {
    return std::memcmp(&a.position, &b.position, sizeof(Vec3)) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof(Quat)) == 0;
}

// A running collider's volume is moved in place rather than made afresh, and that must change no bit: zeros of
// either sign included, since they decide the sign of a zero coordinate further on.
TEST(Volumes, AMovedVolumeIsTheSameToTheBitAsOneMadeAfresh) {
    TestEngine game;
    const struct {
        ColliderShape shape;
        Vec3 centre;
    } colliders[] = {
        {CapsuleShape{0.25f, 1.8f}, {0, 0.9f, 0}},      {CapsuleShape{0.25f, 1.8f}, {-0.0f, 0.9f, 0}},
        {CapsuleShape{0.25f, 1.8f}, {0, -0.0f, -0.0f}}, {CapsuleShape{0.25f, 1.8f}, kZero},
        {BoxShape{{0.8f, 1.4f, 2}}, {0, 0.7f, 0.9f}},
    };
    const Pose poses[] = {
        {{-0.0f, 0, -0.0f}, Yaw(37)},
        {{-0.0f, -0.0f, 3}, Yaw(-120)},
        {{4, 0, -0.0f}, kUnturned},
        {{1, 2, 3}, Euler(10, 30, 0)},
    };
    for (const auto& [shape, centre] : colliders) {
        Collider& collider = SceneObject::Create("Mover").AddComponent<Collider>(shape, centre);
        Volume moved = Volume::Of(collider);
        for (const Pose& pose : poses) {
            SCOPED_TRACE(testing::Message() << shape.index() << " at " << centre.x << " " << centre.y << " " << centre.z
                                            << ", " << pose.position.x << " " << pose.rotation.y);
            collider.Object().SetPose(pose);
            ASSERT_TRUE(moved.Follow(collider.Object(), centre));
            EXPECT_TRUE(SameBits(moved.pose, Volume::Of(collider).pose));
        }
        // Scaled, it has to be made afresh.
        collider.Object().SetLocalScale(kOne * 2.0f);
        EXPECT_FALSE(moved.Follow(collider.Object(), centre));
        collider.Object().Destroy();
    }
}

}  // namespace
}  // namespace halvex::simulation
