#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/bounds.h"
#include "kits/driving/chase_camera.h"
#include "kits/driving/driver_input.h"

namespace halvex {

class ParticleEffect;

/// Flies a helicopter: it holds its height until told to climb or sink, leans into its motion, and slows for a gentle
/// landing. Without a pilot it glides down. Its object has its origin under the skids, a `Rigidbody`, and colliders
/// that reach down to that origin.
class HelicopterController final : public Component {
public:
    bool canControl = false;
    float engineForce = 0;  ///< From 0 to 1. It rises by itself under control, and carries the helicopter at 1.

    float topSpeed = 32;            ///< Metres a second.
    float climbSpeed = 9;           ///< Metres a second.
    float turnRate = 85;            ///< Degrees a second.
    float ceiling = 140;            ///< Metres.
    LayerMask ground = kAllLayers;  ///< What it lands on, of what its layer meets.
    /// Where it may fly, across x and z. Within `edgeMargin` of a side it is slowed and turned until it flies along
    /// that side, so that it never runs into what lies beyond.
    Bounds airspace{Vec3(-1e5f), Vec3(1e5f)};
    float edgeMargin = 50;  ///< Metres.

    Ref<SceneObject> mainRotor;    ///< Spun about its own y axis. These four may be empty.
    Ref<SceneObject> tailRotor;    ///< Spun about its own x axis.
    Ref<AudioSource> rotorSound;   ///< A loop that is at flying speed at pitch 1.
    Ref<ParticleEffect> downwash;  ///< A looping effect, played on the ground below a low flight.

    bool IsLanded() const { return altitude < 0.15f; }
    /// Within `edgeMargin` of a side of the airspace: the pilot should turn back.
    bool IsNearEdge() const { return nearEdge; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void MeasureAltitude();
    void Fly(const DriverInput& input);
    void Glide();
    void HoldAttitude(float pitch, float roll, float yawRate);
    /// Bends the wanted velocity away from the sides of the airspace; gives the turn, in degrees a second, that brings
    /// the nose round to run along them.
    float KeepInside(const Vec3& heading, Vec3& wanted);

    Ref<Rigidbody> body;
    float altitude = 0;    ///< Metres above what is below it.
    float rotorSpeed = 0;  ///< From 0 to 1; it follows the engine slowly.
    float turning = 0;     ///< From -1 to 1.
    bool nearEdge = false;
};

class HelicopterCamera final : public ChaseCamera {
public:
    HelicopterCamera();
};

}  // namespace halvex
