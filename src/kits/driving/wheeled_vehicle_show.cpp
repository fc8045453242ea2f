// What is seen and heard of a wheeled vehicle. Nothing here bears on how it drives.

#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "kits/driving/wheeled_vehicle.h"
#include "kits/launcher/pool.h"

namespace halvex {
namespace {

constexpr float kWheelArchRoom = 0.12f;  ///< Metres by which a wheel model may rise or drop.
constexpr float kShownSteer = 0.3f;      ///< Share of the steering that the front wheels show beyond their own angle.
constexpr float kRolledLimit = 2000;     ///< Metres of rolling after which the wheels' turn starts again from zero...
constexpr float kRolledResetSpeed = 5;   ///< ...once it goes faster than these metres a second.

// The engine's note. Revs run from 0, idling, to 1.
constexpr float kGears = 4;
constexpr float kTopOfLastGear = 0.999f;     ///< Share of the top speed at which the last gear ends, short of a fifth.
constexpr float kRevsPerGear = 0.12f;        ///< Revs that each gear adds to its start.
constexpr float kRevsInGear = 0.5f;          ///< Revs that it climbs from the start to the end of a gear.
constexpr float kRevsUnderLoad = 0.14f;      ///< Revs that full throttle adds on the ground.
constexpr float kRevsInAir = 0.3f;           ///< Revs of wheels in the air...
constexpr float kRevsInAirUnderLoad = 0.7f;  ///< ...to which full throttle adds these.
constexpr float kRevsRate = 9;               ///< Per second, at which the revs follow.
constexpr float kPitchAtFullRevs = 2;        ///< Added to the idle pitch of 1.
constexpr float kIdleVolume = 0.55f;         ///< From 0 to 1.
constexpr float kLoadVolume = 0.35f;         ///< Added at full throttle.
constexpr float kEngineFadeRate = 3;         ///< Volume a second.
constexpr float kSkidVolume = 0.6f;          ///< From 0 to 1.
constexpr float kSkidFadeRate = 5;           ///< Volume a second.

constexpr float kKnockSpeed = 3;            ///< Metres a second of closing speed for a crash to be seen and heard...
constexpr float kSmashSpeed = 11;           ///< ...and to be a smash.
constexpr double kFirmCrashInterval = 0.3;  ///< Seconds from one crash against something firm to the next.
constexpr double kBumpInterval = 0.12;      ///< Seconds from one bump to the next.

/// Fades a loop, and lets it play only while it can be heard.
void Fade(AudioSource& source, float volume, float perSecond) {
    if (!source.IsPlaying()) source.volume = 0;
    source.volume = MoveTowards(source.volume, volume, perSecond * Time::Delta());
    if (source.volume == 0 && source.IsPlaying()) source.Stop();
    if (source.volume > 0 && !source.IsPlaying()) source.Play();
}

}  // namespace

void WheeledVehicle::Show(bool engineRunning) {
    if (!body->IsSleeping()) TurnWheelModels();
    if (engineSound) SoundEngine(engineRunning);
    ShowSkid();
}

void WheeledVehicle::TurnWheelModels() {
    rolled += speed * Time::Delta();
    // Far from zero a float could no longer tell one frame from the next; at this speed the jump is not seen.
    if (std::abs(rolled) > kRolledLimit && std::abs(speed) > kRolledResetSpeed) rolled = 0;
    for (std::size_t i = 0; i < chassis->wheels.size(); ++i) {
        const Wheel& wheel = chassis->wheels[i];
        if (!wheels[i].model) continue;
        const float shownSteer =
            wheel.steer == 0 ? 0 : Lerp(wheel.steer, steering * handling.steeringLock, kShownSteer);
        wheels[i].model->SetLocalPose({wheel.hub + kUp * Clamp(wheel.lift, -kWheelArchRoom, kWheelArchRoom),
                                       Euler(rolled / wheel.radius * kRadToDeg, shownSteer, 0)});
    }
}

// The revs climb through each gear and drop at the change, and race when the wheels are off the ground.
void WheeledVehicle::SoundEngine(bool running) {
    const float gear = std::min(std::abs(speed) / handling.topSpeed, kTopOfLastGear) * kGears;
    const float inGear = gear - std::floor(gear);
    const float load = std::abs(throttle);
    const float wanted = IsGrounded() ? kRevsPerGear * std::floor(gear) + kRevsInGear * inGear + kRevsUnderLoad * load
                                      : kRevsInAir + kRevsInAirUnderLoad * load;
    revs = Lerp(revs, running ? wanted : 0, Approach(kRevsRate, Time::Delta()));
    engineSound->pitch = 1 + kPitchAtFullRevs * revs;
    Fade(*engineSound, running ? kIdleVolume + kLoadVolume * load : 0, kEngineFadeRate);
}

void WheeledVehicle::ShowSkid() {
    if (skidSound) Fade(*skidSound, skidding ? kSkidVolume : 0, kSkidFadeRate);
    if (tyreSmoke) tyreSmoke->SetPlaying(skidding);
}

void WheeledVehicle::ShowCrash(const Collision& collision, bool firm) {
    const float closing = glm::dot(collision.relativeVelocity, collision.normal);
    if (closing < kKnockSpeed || Time::Now() < lastCrash + (firm ? kFirmCrashInterval : kBumpInterval)) return;
    lastCrash = Time::Now();
    const Template& crash = closing < kSmashSpeed ? crashEffects.knock : crashEffects.smash;
    Spawn(firm ? crash : crashEffects.bump, {collision.point, LookRotation(collision.normal)});
}

}  // namespace halvex
