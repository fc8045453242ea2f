#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/rigidbody.h"

namespace halvex::simulation {

class DynamicBody;

/// What physics keeps for a body that it has to move: a free one always, a kinematic one or a walker only while that
/// has somewhere to go.
struct Motion {
    explicit Motion(Rigidbody& body);
    ~Motion();

    Rigidbody& body;
    Pose pose;      ///< Where physics last saw the object.
    Pose previous;  ///< A step earlier.
    std::optional<Pose> target;
    int depth = 0;  ///< In the hierarchy.

    // Gathered for the next step.
    Vec3 acceleration = kZero;
    Vec3 angularAcceleration = kZero;
    Vec3 angularImpulse = kZero;
    bool teleported = false;
    bool reshaped = true;
    bool woken = true;

    std::unique_ptr<DynamicBody> dynamic;  ///< Of a free body, from its first step on.

    bool IsFree() const { return !body.IsKinematic() && body.locks != Locks::HeightAndRotation; }
    /// Takes up what game code has done to the transform.
    void FollowTransform();
    void MoveTo(const Pose& next);
};

/// The bodies that physics moves, and their drawn poses.
class BodySet : public System<BodySet> {
public:
    /// Makes it if need be. The body is running.
    Motion& MotionOf(Rigidbody& body);
    void Forget(Rigidbody& body);
    /// Null unless Bullet moves the body.
    static DynamicBody* DynamicOf(const Rigidbody& body) { return body.motion ? body.motion->dynamic.get() : nullptr; }
    static void NoteReshaped(Rigidbody& body) {
        if (body.motion) body.motion->reshaped = true;
    }

    /// Moves the kinematic bodies and the walkers.
    void BeginStep();
    /// Parents before their children.
    const std::vector<std::unique_ptr<Motion>>& Motions() const { return motions; }

    void ShowDrawnPoses(float stepFraction);
    void RestoreTruePoses();

private:
    struct Displaced {
        Ref<SceneObject> object;
        Pose truth;  ///< Both are local.
        Pose drawn;
    };

    /// These two tell whether the body is still on the move.
    static bool StepKinematic(Motion& motion);
    static bool StepWalker(Motion& motion);

    std::vector<std::unique_ptr<Motion>> motions;
    std::vector<Displaced> displaced;
};

}  // namespace halvex::simulation
