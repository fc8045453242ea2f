// The half of the animator that works out bones: for drawing, for sockets and towards limb goals.

#include <optional>

#include "engine/animation/animator_extras.h"
#include "engine/animation/animator_graph.h"

namespace halvex {

const Skeleton& Animator::GetSkeleton() const {
    return graph->skeleton;
}

// Samples the first layer over the rest pose, blends the second over it on that layer's bones,
// then draws limbs to their goals. Turning a bone leaves the joints beyond it stale, so `Connect`
// follows both the sampling and the blending, and `Reach` needs a connected pose.
SkeletonPose Animator::EvaluatePose() const {
    SkeletonPose pose = Sample(0, 0, graph->skeleton.RestPose());
    graph->skeleton.Connect(pose);
    if (const float weight = SecondLayerWeight(); weight > 0) {
        Blend(pose, Sample(1, 0, pose), weight, graph->layers[1].bones);
        graph->skeleton.Connect(pose);
    }
    if (extras) ReachForGoals(pose);
    return pose;
}

// `depth` 0 is the newest playback of the layer, and each deeper one is what the one before fades
// from. The recursion ends at the first that is not fading. At a weight of 0.75, the older pose is
// blended in by 0.25.
SkeletonPose Animator::Sample(int layer, std::size_t depth, const SkeletonPose& below) const {
    const Playback& playback = LayerAt(layer).track[depth];
    const AnimatorGraph::State& state = graph->layers[layer].states[playback.state];
    // At progress 2.25 a looping state is at phase 0.25, any other at its end, 1.
    const float phase = state.loops ? glm::fract(playback.progress) : Clamp01(playback.progress);
    const auto show = [&](const Clip& clip) {
        SkeletonPose shown = below;
        if (clip.pose) clip.pose({*this, phase, playback.time}, shown);
        return shown;
    };

    const AnimatorGraph::Mixture mix = state.MixtureAt(values[state.blendValue]);
    SkeletonPose pose = show(mix.weight < 1 ? mix.low : mix.high);
    if (mix.weight > 0 && mix.weight < 1) Blend(pose, show(mix.high), mix.weight);
    if (playback.IsFading()) Blend(pose, Sample(layer, depth + 1, below), 1 - playback.Weight());
    return pose;
}

float Animator::SecondLayerWeight() const {
    if (graph->layers.size() < 2) return 0;
    float weight = 0;
    float share = 1;
    // `share` is what the newer playbacks leave to the older ones. Weights of 0.75 and then 1,
    // where only the older state is `wholeBody`, give 0.75 + 0.
    for (const Playback& playback : first.track) {
        if (!graph->layers[0].states[playback.state].wholeBody) weight += share * playback.Weight();
        share *= 1 - playback.Weight();
    }
    return weight;
}

void Animator::AddSocket(SceneObject& child, int bone, const Pose& offset) {
    EnsureExtras().sockets.push_back({child, bone, offset});
}

// Needs `extras` to exist. The pose is worked out once at most, and not at all when no socket has
// an active object.
void Animator::MoveSockets() {
    std::optional<SkeletonPose> pose;
    for (const Extras::Socket& socket : extras->sockets) {
        if (!socket.object || !socket.object->IsActiveInHierarchy()) continue;
        if (!pose) pose = EvaluatePose();
        const Pose& bone = pose->at(socket.bone);
        socket.object->SetLocalPose(
            {bone.position + bone.rotation * socket.offset.position, bone.rotation * socket.offset.rotation});
    }
}

void Animator::SetIKPosition(Limb limb, const Vec3& position) {
    // Kept in the object's space, so the goal moves with the object until it is set again.
    EnsureExtras().GoalOf(limb).pose.position = Object().ToLocal(position);
}

void Animator::SetIKRotation(Limb limb, const Quat& rotation) {
    EnsureExtras().GoalOf(limb).pose.rotation = Inverse(Object().Rotation()) * rotation;
}

void Animator::SetIKPositionWeight(Limb limb, float weight) {
    EnsureExtras().GoalOf(limb).positionWeight = Clamp01(weight);
}

void Animator::SetIKRotationWeight(Limb limb, float weight) {
    EnsureExtras().GoalOf(limb).rotationWeight = Clamp01(weight);
}

float Animator::GetIKPositionWeight(Limb limb) const {
    return extras ? extras->GoalOf(limb).positionWeight : 0;
}

float Animator::GetIKRotationWeight(Limb limb) const {
    return extras ? extras->GoalOf(limb).rotationWeight : 0;
}

void Animator::ReachForGoals(SkeletonPose& pose) const {
    const Skeleton& skeleton = graph->skeleton;
    // `TipOf` would throw for a skeleton without limbs.
    if (skeleton.limbs.empty()) return;
    for (const Limb limb : kLimbs) {
        const Extras::Goal& goal = extras->GoalOf(limb);
        if (goal.positionWeight == 0 && goal.rotationWeight == 0) continue;
        const Pose tip = skeleton.TipOf(limb, pose);
        // Since this starts from the animated tip, a weight of 0 keeps that half of the pose while
        // the other half can still be drawn to the goal.
        const Pose target{Lerp(tip.position, goal.pose.position, goal.positionWeight),
                          Slerp(tip.rotation, goal.pose.rotation, goal.rotationWeight)};
        skeleton.Reach(limb, target, skeleton.BendOf(limb, pose), pose);
    }
}

}  // namespace halvex
