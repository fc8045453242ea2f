/*
 * Builds a limp figure from rigid bodies linked by joints and lets them carry the ordinary
 * figure's mesh. RagDollTemplate wraps BuildRagDoll, which places each body by a fixed first pose,
 * joins it to its parent's body and records it as the carrier of its bone. Hands and feet have no
 * bodies of their own, so eleven bodies carry fifteen bones.
 */
#include "content/layers.h"
#include "content/models/people/clips/stance.h"
#include "content/models/people/figure/figure_renderer.h"
#include "content/models/people/human.h"
#include "engine/animation/skin.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace halvex {
namespace {

using namespace human;

/// One body of a rag doll; of a pair, the right one.
struct Part {
    const char* name = "";
    float mass = 0;    ///< Kilograms.
    // Negative for limbs, which hang below their joints.
    float offset = 0;  ///< Metres from its joint up to its middle.
    ColliderShape shape;
    AngleRange pitch;
    AngleRange yaw;
    AngleRange roll;
};

// Has no angle ranges, because the hips are the root and get no joint.
const Part kHipsPart{"Hips", 14, -0.01f, BoxShape{{0.3f, 0.2f, 0.21f}}};
const Part kChestPart{"Chest", 20, 0.23f, BoxShape{{0.32f, 0.4f, 0.23f}}, {-20, 45}, {-30, 30}, {-20, 20}};
const Part kHeadPart{"Head", 5, 0.16f, SphereShape{0.125f}, {-35, 40}, {-50, 50}, {-25, 25}};
const Part kUpperArm{"UpperArm", 3, -0.14f, CapsuleShape{0.055f, 0.3f}, {-140, 45}, {-40, 40}, {0, 100}};
const Part kForearm{"Forearm", 2.5f, -0.18f, CapsuleShape{0.048f, 0.37f}, {-125, 0}, {-5, 5}, {-2, 2}};
const Part kThigh{"Thigh", 8, -0.21f, CapsuleShape{0.075f, 0.42f}, {-85, 20}, {-25, 25}, {-8, 40}};
const Part kShin{"Shin", 5, -0.245f, CapsuleShape{0.065f, 0.47f}, {0, 120}, {-3, 3}, {-2, 2}};

/// Caught off balance in mid-step: a figure that stood straight would stay standing for a moment.
SkeletonPose FirstPose() {
    SkeletonPose pose;
    Assume({.hips{0, 0.92f, 0},
            .hipsTurn{-4, 6, 0},
            .chest{-12, -8, 4},
            .head{-18, 0, 0},
            .leftArm{{0.24f, -0.36f, 0.2f}},
            .rightArm{{0.28f, -0.4f, 0.06f}},
            .leftLeg{{0.13f, 0.05f, 0.24f}},
            .rightLeg{{0.13f, 0.03f, -0.06f}}},
           pose);
    return pose;
}

void BuildRagDoll(SceneObject& root, const Dress& dress) {
    // Shared by all rag dolls, as it does not depend on the dress; stature is applied later.
    static const SkeletonPose pose = FirstPose();
    const Skeleton& skeleton = HumanSkeleton();
    std::vector<RagDollSkin::Carrier> carriers(kBoneCount);
    root.layer = layers::kRagDoll;

    const auto add = [&](int bone, const Part& part, float side = 1) {
        const Vec3 middle = kUp * (part.offset * dress.stature);
        const Vec3 pivot = pose[bone].position * dress.stature;
        SceneObject& object = root.AddChild(part.name, pivot + pose[bone].rotation * middle, pose[bone].rotation);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.mass = part.mass;
        body.drag = 0.1f;
        body.angularDrag = 2.5f;
        object.AddComponent<Collider>(part.shape).friction = 0.9f;
        // Where the body's middle would be in the rest pose, which is the pose that the mesh is
        // modelled in.
        carriers[bone] = {object, skeleton.bones[bone].rest * dress.stature + middle};
        if (bone == kHips) return;

        Joint& joint = object.AddComponent<Joint>();
        // Reads the parent's carrier, so a parent has to be added before its children.
        joint.connectedBody = carriers[skeleton.bones[bone].parent].body->GetComponent<Rigidbody>();
        // Leads from the middle of the body back to its joint.
        joint.anchor = -middle;
        joint.pitch = part.pitch;
        joint.yaw = part.yaw;
        // Roll is mirrored for the left side: {0, 100} becomes {-100, 0}. The yaw ranges are
        // symmetric and need no such change.
        joint.roll = side > 0 ? part.roll : AngleRange{-part.roll.high, -part.roll.low};
    };
    add(kHips, kHipsPart);
    add(kChest, kChestPart);
    add(kHead, kHeadPart);
    for (const Side& side : kSides) {
        add(side.arm, kUpperArm, side.sign);
        add(side.arm + 1, kForearm, side.sign);
        add(side.leg, kThigh, side.sign);
        add(side.leg + 1, kShin, side.sign);
        // The hand moves rigidly with the forearm, and the foot with the shin.
        carriers[side.arm + 2] = carriers[side.arm + 1];
        carriers[side.leg + 2] = carriers[side.leg + 1];
    }

    // The root stays behind when the bodies fly, so the hips carry the renderer and its bounds.
    SceneObject& hips = *carriers[kHips].body;
    RagDollSkin& skin = hips.AddComponent<RagDollSkin>();
    skin.carriers = std::move(carriers);
    AddFigureRenderer(hips, dress, skin, Bounds::Around(kZero, Vec3{2.2f}));
}

}  // namespace

Template RagDollTemplate(const Dress& dress) {
    // The dress is copied, since the template can outlive the argument.
    return {"RagDoll", [dress](SceneObject& root) { BuildRagDoll(root, dress); }};
}

}  // namespace halvex
