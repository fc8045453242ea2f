/*
 * Puts together a figure from its role's shared graph, a skin that the animator poses and a
 * renderer, and attaches sockets to its limbs.
 */
#include "content/models/people/human.h"

#include "content/models/people/figure/figure_renderer.h"
#include "content/models/people/graphs.h"
#include "engine/animation/skin.h"

namespace halvex {

Animator& AddHuman(SceneObject& object, const Dress& dress, Role role) {
    Animator& animator = object.AddComponent<Animator>(human::GraphFor(role));
    // All but pedestrians can end up lying at full length.
    const float reach = role == Role::Pedestrian ? 0.7f : 1.4f;
    human::AddFigureRenderer(object, dress, object.AddComponent<AnimatedSkin>(animator, dress.stature),
                             {{-0.7f, 0, -reach}, {0.7f, 2, reach}});
    return animator;
}

// Needs a figure from AddHuman, as the animator is used without a check.
SceneObject& AddLimbSocket(SceneObject& human, Limb limb, std::string name) {
    Animator& animator = *human.GetComponent<Animator>();
    const Skeleton& skeleton = animator.GetSkeleton();
    const Skeleton::Chain& chain = skeleton.limbs.at(static_cast<std::size_t>(limb));
    const Pose atRest = skeleton.TipOf(limb, skeleton.RestPose());
    SceneObject& socket = human.AddChild(std::move(name), atRest.position, atRest.rotation);
    // The third bone of a limb is its hand or foot: the right arm starts at 6, so its hand is 8.
    // The rest pose only gives the socket its first placement.
    animator.AddSocket(socket, chain.upper + 2, chain.tip);
    return socket;
}

}  // namespace halvex
