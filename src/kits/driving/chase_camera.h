#pragma once

#include "engine/scene/component.h"
#include "kits/combat/camera_shake.h"

namespace halvex {

class Tremor;

/// On a vehicle: its camera gets behind this part, such as a turret, instead of behind its nose.
class CameraHeading : public Component {
public:
    Ref<SceneObject> part;
};

/// Trails a vehicle, swings round behind it and stays in front of walls. It moves its own object, and widens the
/// `Camera` on that with speed. It cuts to its place when it is enabled or given another target.
class ChaseCamera : public Component {
public:
    Ref<SceneObject> target;
    Vec3 offset{0, 0.5f, 5};    ///< Metres to the right of, above and behind the focus.
    float pitch = 0;            ///< Degrees by which it looks further down than at the focus.
    float focusHeight = 1.7f;   ///< Metres above the target's origin.
    float swingRate = 4;        ///< Per second: how quickly it gets behind the target.
    float fieldOfView = 60;     ///< Degrees, at rest.
    float speedWidening = 12;   ///< Degrees more at `fullSpeed`.
    float fullSpeed = 40;       ///< Metres a second.
    float lowestFocus = -1000;  ///< Metres. It watches a vehicle that sinks further from above.
    LayerMask obstacles;        ///< What it does not pass through.

private:
    void OnCreate() override;
    void OnEnable() override { followed = {}; }
    void OnLateUpdate() override;
    void OnTremor(const Tremor& tremor);
    float WantedYaw(const Vec3& velocity) const;

    Ref<SceneObject> followed;
    CameraShake shake;
    float yaw = 0;
    float height = 0;  ///< Of the focus, which lags so that bumps do not shake the view.
    float reach = 1;   ///< The share of the offset that is clear.
    float rush = 0;    ///< From 0 at rest to 1 at full speed.
};

}  // namespace halvex
