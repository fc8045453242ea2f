#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheels.h"
#include "engine/scene/template.h"
#include "kits/driving/driver_input.h"

namespace halvex {

class ParticleEffect;

struct WheelMount {
    Vec3 hub = kZero;      ///< Its centre in the vehicle's space, whose origin is on the ground.
    float radius = 0.35f;  ///< Metres.
    /// Spun about x, steered and sprung; may be empty. Its parent is the vehicle, or an unturned object at its origin.
    Ref<SceneObject> model;
};

/// How a vehicle drives. The defaults are those of an everyday car.
struct Handling {
    float topSpeed = 36;      ///< Metres a second.
    float reverseSpeed = 10;  ///< Metres a second.
    float acceleration = 8;   ///< Metres a second squared, from rest.
    float braking = 15;       ///< Metres a second squared.
    float steeringLock = 36;  ///< Degrees, at walking pace.
    float cornering = 17;     ///< Metres a second squared sideways, at most.
    float pivotRate = 0;      ///< Degrees a second at which tracks turn it on the spot; 0 for tyres.
};

/// What is seen and heard where a vehicle strikes something. Any may be empty.
struct CrashEffects {
    Template bump;   ///< Against something that is knocked away.
    Template knock;  ///< Against something firm.
    Template smash;  ///< The same, at speed.
};

/// What cars and motorbikes share: engine, brakes, steering, and the aids that keep them on their wheels. Its object
/// carries a `Rigidbody` and colliders that clear the ground by a quarter of a metre or so; the wheels and the centre
/// of mass are set up here. With nobody in control it brakes, and stays where it is.
class WheeledVehicle : public Component {
public:
    std::vector<WheelMount> wheels;  ///< Those ahead of their middle steer, and all drive.
    Handling handling;
    Ref<AudioSource> engineSound;   ///< A loop that idles at pitch 1. These three may be empty.
    Ref<AudioSource> skidSound;     ///< A loop.
    Ref<ParticleEffect> tyreSmoke;  ///< A looping effect, played during skids.
    CrashEffects crashEffects;

    Ref<Rigidbody> Body() const { return GetComponent<Rigidbody>(); }
    /// Metres a second along its nose; negative in reverse.
    float Speed() const { return speed; }
    /// From 0 to 1: how hard the driver brakes.
    float BrakeInput() const { return brakeInput; }
    /// From -1, full left, to 1.
    float Steering() const { return steering; }
    bool IsGrounded() const { return chassis && chassis->GroundedCount() > 0; }

protected:
    /// One physics step. `driven` is false with nobody in control.
    void Drive(const DriverInput& input, bool driven);
    /// One frame of wheel models, sounds and smoke.
    void Show(bool engineRunning);

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void WorkPedals(const DriverInput& input, bool driven);
    void Steer(const DriverInput& input);
    /// Sets the wheels' angles, and gives the radians a second that they ask for.
    float TurnWheels();
    void HoldCourse(float yawRate, float slip);
    void RideOutCrash();
    void StayUpright();
    void RecoverIfStranded(const DriverInput& input);
    void TurnWheelModels();
    void SoundEngine(bool running);
    void ShowSkid();
    void ShowCrash(const Collision& collision, bool firm);

    Ref<Rigidbody> body;
    Ref<Wheels> chassis;
    float wheelbase = 1;
    float middle = 0;  ///< The z halfway between the axles.
    float speed = 0;
    float throttle = 0;
    float brakeInput = 0;
    float steering = 0;
    float drift = 0;      ///< From 0 to 1: how far the handbrake has let the tail go.
    float stranded = 0;   ///< Seconds for which it has lain off its wheels.
    float steadying = 0;  ///< Seconds for which it is still held down after a crash.
    float rolled = 0;     ///< Metres that the wheels have turned.
    float revs = 0;       ///< From 0, idling, to 1.
    double lastCrash = -1;
    bool skidding = false;
    bool singleTrack = false;
};

}  // namespace halvex
