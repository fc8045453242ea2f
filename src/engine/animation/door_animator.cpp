#include "engine/animation/door_animator.h"

namespace halvex {

// The door is the one bone of a skeleton and its own socket, and the swing is the fade between two still poses.
Animator& AddDoorAnimator(SceneObject& door, const Quat& swing, float seconds, std::vector<HookPlacement> hooks) {
    const auto standing = [](const Quat& rotation) {
        const Clip still{[rotation](const ClipMoment&, SkeletonPose& pose) { pose[0].rotation = rotation; }};
        return std::vector<BlendPoint>{{0, still}};
    };
    const AnimatorLayer layer{
        .states{{"Closed", standing(door.LocalRotation())}, {"Open", standing(door.LocalRotation() * swing)}},
        .transitions{{{"Closed"}, "Open", {{"Open"}}, seconds}, {{"Open"}, "Closed", {{"Close"}}, seconds}}};
    Animator& animator = door.AddComponent<Animator>(MakeGraph({.skeleton{.bones{{.rest = door.LocalPosition()}}},
                                                                .triggers{"Open", "Close"},
                                                                .layers{layer},
                                                                .hooks = std::move(hooks)}));
    animator.AddSocket(door, 0);
    return animator;
}

}  // namespace halvex
