// What is seen and heard of a wheeled vehicle. Nothing here bears on how it drives.

#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "kits/driving/wheeled_vehicle.h"
#include "kits/launcher/pool.h"

namespace halvex {
namespace {

constexpr float kGears = 4;
constexpr float kWheelArchRoom = 0.12f;  ///< Metres by which a wheel model may rise or drop.
constexpr float kKnockSpeed = 3;         ///< Metres a second.
constexpr float kSmashSpeed = 11;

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
    if (std::abs(rolled) > 2000 && std::abs(speed) > 5) rolled = 0;
    for (std::size_t i = 0; i < chassis->wheels.size(); ++i) {
        const Wheel& wheel = chassis->wheels[i];
        if (!wheels[i].model) continue;
        const float shownSteer = wheel.steer == 0 ? 0 : Lerp(wheel.steer, steering * handling.steeringLock, 0.3f);
        wheels[i].model->SetLocalPose({wheel.hub + kUp * Clamp(wheel.lift, -kWheelArchRoom, kWheelArchRoom),
                                       Euler(rolled / wheel.radius * kRadToDeg, shownSteer, 0)});
    }
}

// The revs climb through each gear and drop at the change, and race when the wheels are off the ground.
void WheeledVehicle::SoundEngine(bool running) {
    const float gear = std::min(std::abs(speed) / handling.topSpeed, 0.999f) * kGears;
    const float inGear = gear - std::floor(gear);
    const float load = std::abs(throttle);
    const float wanted = IsGrounded() ? 0.12f * std::floor(gear) + 0.5f * inGear + 0.14f * load : 0.3f + 0.7f * load;
    revs = Lerp(revs, running ? wanted : 0, Approach(9, Time::Delta()));
    engineSound->pitch = 1 + 2 * revs;
    Fade(*engineSound, running ? 0.55f + 0.35f * load : 0, 3);
}

void WheeledVehicle::ShowSkid() {
    if (skidSound) Fade(*skidSound, skidding ? 0.6f : 0, 5);
    if (tyreSmoke) tyreSmoke->SetPlaying(skidding);
}

void WheeledVehicle::ShowCrash(const Collision& collision, bool firm) {
    const float closing = glm::dot(collision.relativeVelocity, collision.normal);
    if (closing < kKnockSpeed || Time::Now() < lastCrash + (firm ? 0.3 : 0.12)) return;
    lastCrash = Time::Now();
    const Template& crash = closing < kSmashSpeed ? crashEffects.knock : crashEffects.smash;
    Spawn(firm ? crash : crashEffects.bump, {collision.point, LookRotation(collision.normal)});
}

}  // namespace halvex
