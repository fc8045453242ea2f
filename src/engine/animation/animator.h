#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/animation/animator_key.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace halvex {

struct AnimatorGraph;

/// Plays a graph of states on its object. Each frame, seen or not, it takes transitions, runs state hooks, and then
/// hands out root motion and asks for inverse kinematics. Bones are worked out only for drawing and for sockets.
/// Deactivation puts it back in its first state and clears its triggers; the other parameters stay.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph);
    ~Animator() override;

    // Parameters. Naming one that the graph lacks is a warning.

    void SetFloat(AnimatorKey name, float value);
    void SetInteger(AnimatorKey name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(AnimatorKey name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// It lasts for the next animation pass, and is dropped if no transition wants it then.
    void SetTrigger(AnimatorKey name);
    float GetFloat(AnimatorKey name) const;
    int GetInteger(AnimatorKey name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(AnimatorKey name) const { return GetFloat(name) != 0; }
    /// Where a parameter is kept, for code that reads and writes it every frame; -1, quietly, for one that the graph
    /// lacks. The graph never changes, and so neither does the place.
    int PlaceOf(AnimatorKey name) const;
    /// `place` is one that `PlaceOf` gave.
    float GetFloatAt(int place) const { return values[place]; }
    void SetFloatAt(int place, float value) { values[place] = value; }

    /// A state is current from the start of the fade into it.
    AnimatorKey CurrentState(int layer = 0) const;
    /// How many times over the current state has played: 2.5 is half way through its third loop.
    float StateProgress(int layer = 0) const;

    // This frame's root motion, in world space. The animator moves and turns its object by it, unless a running
    // component there overrides `OnRootMotion`, which is called every frame.

    Vec3 RootVelocity() const { return Object().Forward() * rootSpeed; }
    /// Where the root motion takes the object from where it is now.
    Vec3 RootPosition() const { return Object().Position() + RootVelocity() * Time::Delta(); }

    // Limb goals in world space, set from `OnInverseKinematics`. They hold until set again, and move with the object.

    void SetIKPosition(Limb limb, const Vec3& position);
    void SetIKRotation(Limb limb, const Quat& rotation);
    void SetIKPositionWeight(Limb limb, float weight);
    void SetIKRotationWeight(Limb limb, float weight);
    float GetIKPositionWeight(Limb limb) const;
    float GetIKRotationWeight(Limb limb) const;

    /// Makes a child of this object follow a bone for as long as the child is active, seen or not.
    void AddSocket(SceneObject& child, int bone, const Pose& offset = {});

    const Skeleton& GetSkeleton() const;
    /// Works out the bones as they are now.
    SkeletonPose EvaluatePose() const;

private:
    friend class Animation;

    struct Playback {
        float progress = 0;
        float time = 0;  ///< Seconds since it was entered.
        float fade = 0;  ///< Seconds in which it takes over from those behind it.
        std::int32_t state = 0;

        bool IsFading() const { return time < fade; }
        float Weight() const { return IsFading() ? SmoothStep(time / fade) : 1; }
    };
    /// The current state, and behind it those that it is fading from.
    using Track = std::array<Playback, 3>;
    /// The mixture of a layer's current state, as it was worked out for a value of the parameter that it is blended by.
    struct Mixed {
        static constexpr std::uint32_t kNone = 0x7fc0'0001;  ///< Bits of a value that is never taken as known.
        std::uint32_t blendBits = kNone;
        float period = 1;  ///< Seconds a loop.
        float pace = 0;    ///< Root motion, in metres a second.
    };
    /// The mixture first, so that it and the current state lie right after the values, which every frame reads too.
    struct Layer {
        Mixed mixed;  ///< Of the current state.
        Track track;
    };
    struct Extras;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void TakeTransition(int layer);
    void RunHooks(int layer, int from, int to);
    /// Of the root motion, the turn in degrees; the speed goes to `rootSpeed`.
    float PlayMotion(float seconds);
    void MoveSockets();
    /// The pose of a layer's playback at `depth`, mixed with those that it is fading from.
    SkeletonPose Sample(int layer, std::size_t depth, const SkeletonPose& below) const;
    float SecondLayerWeight() const;
    void ReachForGoals(SkeletonPose& pose) const;
    Extras& EnsureExtras();
    /// `index` is one of the graph's.
    Layer& LayerAt(int index) { return index == 0 ? first : SecondLayer(); }
    const Layer& LayerAt(int index) const { return index == 0 ? first : SecondLayer(); }
    Layer& SecondLayer() const;

    // What a crowd touches every frame comes first, and lies together.
    std::shared_ptr<const AnimatorGraph> graph;
    std::unique_ptr<Extras> extras;  ///< Hooks, sockets, goals and a second layer, for the few that have any.
    std::uint32_t triggers = 0;
    float rootSpeed = 0;     ///< Metres a second.
    std::int32_t slot = -1;  ///< Its place among the running animators.
    bool entered = false;
    std::array<float, kMaxAnimatorValues> values{};
    Layer first;  ///< A second, which few graphs have, is kept with the extras.
};

}  // namespace halvex
