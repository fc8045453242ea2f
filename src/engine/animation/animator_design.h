#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator_key.h"
#include "engine/animation/skeleton.h"

namespace halvex {

class Animator;

/// What a clip is asked to show.
struct ClipMoment {
    const Animator& animator;  ///< For clips that follow a parameter, such as the pitch of an aim.
    float phase = 0;           ///< From 0 to 1 through the clip.
    float time = 0;            ///< Seconds since the state was entered.
};

struct Clip {
    /// Sets the rotations and the first bone's position, in a pose that comes in as the layer below left it.
    std::function<void(const ClipMoment&, SkeletonPose&)> pose;
    float seconds = 1;
    float speed = 0;  ///< Root motion, in metres a second straight ahead.
};

struct BlendPoint {
    float value = 0;
    Clip clip;
};

struct AnimatorState {
    AnimatorKey name;
    std::vector<BlendPoint> clips;  ///< One, or several by rising value that play in step and are mixed by `blendBy`.
    bool loops = false;             ///< Otherwise it holds its last pose, and its root motion ends.
    AnimatorKey blendBy;
    AnimatorKey turnBy;
    float turnRate = 0;      ///< Root motion, in degrees a second for each unit of `turnBy`.
    bool wholeBody = false;  ///< On the first layer: hides the second.
    AnimatorKey machine;     ///< The state machine within the layer that it belongs to, if any.
};

/// A bool counts as 0 or 1.
struct Condition {
    enum class Test { Triggered, Equals, Differs, Above, Below };
    AnimatorKey parameter;
    Test test = Test::Triggered;
    float value = 0;
};

struct Transition {
    std::vector<AnimatorKey> from;  ///< States or state machines; none means any state, `to` included.
    AnimatorKey to;
    std::vector<Condition> when;
    float fade = 0.15f;  ///< Seconds.
    float after = 0;     ///< The part of the state that must have played.
};

struct AnimatorLayer {
    std::vector<AnimatorState> states;    ///< It starts in the first.
    std::vector<Transition> transitions;  ///< The first that applies is taken, one a frame.
    std::uint32_t bones = ~0u;            ///< A bit for each bone that it poses.
};

/// Game code that runs as an animator changes state. Deactivating the animator calls nothing.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
    /// For a hook on a state machine: it is entered from outside, ahead of its state.
    virtual void OnStateMachineEnter(Animator&) {}
};

struct HookPlacement {
    AnimatorKey on;                                    ///< A state, or a state machine and thereby all of its states.
    std::function<std::unique_ptr<StateHook>()> make;  ///< Each animator has its own.
};

struct AnimatorDesign {
    Skeleton skeleton;
    std::vector<AnimatorKey> values;  ///< Float, int and bool parameters; all start at 0.
    std::vector<AnimatorKey> triggers;
    std::vector<AnimatorLayer> layers;  ///< One, or a second that overrides some of its bones.
    std::vector<HookPlacement> hooks;
};

/// A design with its names resolved. It never changes, and any number of animators share it.
struct AnimatorGraph;
using SharedGraph = std::shared_ptr<const AnimatorGraph>;

/// Throws for a design that names a state or parameter which it lacks, or that exceeds a limit.
SharedGraph MakeGraph(AnimatorDesign design);

}  // namespace halvex
