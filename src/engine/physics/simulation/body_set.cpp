/*
 * Keeps a Motion for each body that has something to do, and steps the kinematic bodies and
 * walkers itself, while free bodies are passed over. The list is sorted by depth in the scene, so
 * that parents move before their children. Between steps, bodies are shown at a blend of their
 * last two poses; RestoreTruePoses must undo this before the next step, or the blend would be
 * taken for a teleport.
 */
#include "engine/physics/simulation/body_set.h"

#include <algorithm>

#include "engine/physics/simulation/dynamic_body.h"

namespace halvex::simulation {
namespace {

constexpr float kStep = Clock::kPhysicsStep;

Vec3 AngularVelocityBetween(const Quat& from, const Quat& to) {
    const Quat turn = to * Inverse(from);
    // A quaternion and its negative are the same rotation. Flipping the axis when w is negative
    // picks the shorter way round.
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * std::copysign(1.0f, turn.w);
    // The arc tangent yields half the angle: for a quarter turn both lengths are about 0.707,
    // which gives 0.785, and doubled 1.571 radians for the step.
    return Normalized(axis) * (2 * std::atan2(Length(axis), std::abs(turn.w)) / kStep);
}

}  // namespace

Motion::Motion(Rigidbody& body) : body(body), pose(body.Object().WorldPose()), previous(pose) {
    for (Ref<SceneObject> above = body.Object().Parent(); above; above = above->Parent()) ++depth;
}

Motion::~Motion() = default;

// The previous pose is carried along, so that a character who is turned in every frame is still drawn smoothly.
void Motion::FollowTransform() {
    const Pose& now = body.Object().WorldPose();
    if (IsSame(now, pose)) return;
    // A body at 5 that came from 4 and is teleported to 20 gets a previous position of 19.
    previous = {now.position + (previous.position - pose.position),
                glm::normalize(now.rotation * Inverse(pose.rotation) * previous.rotation)};
    pose = now;
    teleported = true;
}

void Motion::MoveTo(const Pose& next) {
    body.Object().SetPose(next);
    // The pose is read back from the object, so that FollowTransform does not mistake the body's
    // own move, rounded by the transform, for a teleport.
    pose = body.Object().WorldPose();
}

Motion& BodySet::MotionOf(Rigidbody& body) {
    if (!body.motion) {
        auto motion = std::make_unique<Motion>(body);
        body.motion = motion.get();
        // The new entry goes behind those of equal depth. Inserting shifts the owning pointers but
        // not the Motions, so the raw pointers held by bodies stay valid.
        const auto place = std::upper_bound(motions.begin(), motions.end(), motion->depth,
                                            [](int depth, const auto& other) { return depth < other->depth; });
        motions.insert(place, std::move(motion));
    }
    return *body.motion;
}

void BodySet::Forget(Rigidbody& body) {
    if (const Motion* motion = std::exchange(body.motion, nullptr)) {
        std::erase_if(motions, [motion](const auto& each) { return each.get() == motion; });
    }
}

void BodySet::BeginStep() {
    for (const auto& motion : motions) {
        motion->FollowTransform();
        // Taken after following the transform, so a teleport adds nothing to the velocity that a
        // kinematic body gets from this step.
        motion->previous = motion->pose;
        if (motion->IsFree()) continue;
        const bool moving = motion->body.IsKinematic() ? StepKinematic(*motion) : StepWalker(*motion);
        // Clearing the pointer marks the Motion for the sweep after the loop, as erasing here
        // would upset the iteration.
        if (!moving) motion->body.motion = nullptr;
    }
    std::erase_if(motions, [](const auto& motion) { return !motion->body.motion; });
}

bool BodySet::StepKinematic(Motion& motion) {
    const std::optional<Pose> target = std::exchange(motion.target, {});
    if (target) motion.MoveTo(*target);
    // Moving 0.1 metres in a step of 0.02 seconds gives 5 metres a second. In the first step
    // without a target the difference is zero, so the body's velocity is cleared before its Motion
    // is dropped.
    motion.body.velocity = ClampLength((motion.pose.position - motion.previous.position) / kStep, Rigidbody::kMaxSpeed);
    motion.body.angularVelocity = ClampLength(AngularVelocityBetween(motion.previous.rotation, motion.pose.rotation),
                                              Rigidbody::kMaxAngularSpeed);
    return target.has_value();
}

bool BodySet::StepWalker(Motion& motion) {
    Rigidbody& body = motion.body;
    const Vec3 velocity =
        Flat(body.velocity + std::exchange(motion.acceleration, kZero) * kStep) / (1 + body.drag * kStep);
    // Drag alone would never bring the speed to zero. Below a millimetre a second it is set to
    // zero and the Motion can go.
    const bool moving = Length(velocity) > 0.001f;
    body.velocity = moving ? ClampLength(velocity, Rigidbody::kMaxSpeed) : kZero;
    if (moving) motion.MoveTo({motion.pose.position + body.velocity * kStep, motion.pose.rotation});
    return moving;
}

void BodySet::ShowDrawnPoses(float stepFraction) {
    // All must follow before one is displaced: showing a parent at its drawn pose also moves its
    // children, which would then look teleported.
    for (const auto& motion : motions) motion->FollowTransform();
    for (const auto& motion : motions) {
        if (IsSame(motion->previous, motion->pose)) continue;
        SceneObject& object = motion->body.Object();
        // Kept in local space, so that a parent's displacement, which comes earlier in this loop,
        // does not leak into it.
        const Pose truth{object.LocalPosition(), object.LocalRotation()};
        object.SetPose({Lerp(motion->previous.position, motion->pose.position, stepFraction),
                        Slerp(motion->previous.rotation, motion->pose.rotation, stepFraction)});
        // The drawn pose is read back rather than computed, because restoring compares it for
        // exact equality.
        displaced.push_back({object, truth, {object.LocalPosition(), object.LocalRotation()}});
    }
}

// What a late update has written stays.
void BodySet::RestoreTruePoses() {
    for (const auto& [object, truth, drawn] : displaced) {
        if (!object) continue;
        // Position and rotation are judged apart: if a late update has turned the object but not
        // moved it, the new rotation stays and the true position returns.
        object->SetLocalPose({object->LocalPosition() == drawn.position ? truth.position : object->LocalPosition(),
                              object->LocalRotation() == drawn.rotation ? truth.rotation : object->LocalRotation()});
    }
    displaced.clear();
}

}  // namespace halvex::simulation
