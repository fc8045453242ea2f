#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_effect.h"

namespace halvex {

/// Drives a boat with an outboard motor from the touch stick. It has no buoyancy of its own.
class WaterBoat final : public Component {
public:
    Ref<SceneObject> Motor;  ///< Where the steering force acts; it swivels with the stick.
    float SteerPower = 500;  ///< Hundredths of a newton at full stick.
    float Power = 5;         ///< Newtons.
    float MaxSpeed = 10;     ///< Metres a second.
    float Drag = 0.1f;       ///< The share of the angle between velocity and heading that a step removes.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void AlignWithHeading();

    Ref<Rigidbody> Body;
    Quat StartRotation = kUnturned;
    Ref<ParticleEffect> WakeEffect;
};

}  // namespace halvex
