#include "kits/character/third_person_camera.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/camera_lens.h"
#include "kits/combat/health_controller.h"
#include "kits/combat/tremor.h"

namespace halvex {
namespace {

constexpr float kFlankAngle = 32;  ///< Degrees.
/// Metres above the feet from which the sweeps start: inside the body, and below the lowest awning even at the top of
/// a jump, since a sweep that starts inside something does not see it.
constexpr float kPivotHeight = 1.1f;
/// Metres from the head within which the lens swings up over it instead of pressing into it from behind.
constexpr float kCramped = 1;
/// How high above the feet the lens rises then, and how far back from there it goes.
constexpr float kOverheadHeight = 2.9f;
constexpr float kOverheadDistance = 1.6f;
constexpr float kHeadHeight = 1.6f;
constexpr Framing kDeathFraming{.fieldOfView = 50, .distance = 5, .side = 0, .height = 0.9f};

Framing Blend(const Framing& from, const Framing& to, float fraction) {
    return {Lerp(from.fieldOfView, to.fieldOfView, fraction), Lerp(from.distance, to.distance, fraction),
            Lerp(from.side, to.side, fraction), Lerp(from.height, to.height, fraction)};
}

}  // namespace

void ThirdPersonCamera::Look(const Vec2& degrees) {
    if (degrees == Vec2{0, 0}) return;
    const float scale = zoom ? current.fieldOfView / framing.fieldOfView : 1;
    yaw = DeltaAngle(0, yaw + degrees.x * scale);
    pitch = Clamp(pitch + degrees.y * scale, minPitch, maxPitch);
    flankEnd = 0;
    lastLook = Time::Now();
}

void ThirdPersonCamera::Kick(float degrees) {
    kick += degrees;
    lastLook = Time::Now();
}

void ThirdPersonCamera::Flank() {
    flankEnd = Time::Now() + 0.7;
}

void ThirdPersonCamera::Snap() {
    CutTo(target->Heading());
}

void ThirdPersonCamera::CutTo(float viewYaw) {
    snapDue = false;
    yaw = viewYaw;
    pitch = restPitch;
    kick = 0;
    shake = {};
    flankEnd = 0;
    feet = target->Object().Position();
    current = WantedFraming();
    boom = current.distance;
    Place(0);
}

void ThirdPersonCamera::OnCreate() {
    Tremor::started.Subscribe(this, &ThirdPersonCamera::OnTremor);
    target->onTeleported.Subscribe(this, &ThirdPersonCamera::Snap);
    HealthController& health = *target->GetComponent<HealthController>();
    health.onDamaged.Subscribe(this, &ThirdPersonCamera::OnTargetDamaged);
    health.onDead.Subscribe(this, [this] { mourning = true; });
}

void ThirdPersonCamera::OnTremor(const Tremor& tremor) {
    Shake(tremor.StrengthAt(feet));
}

void ThirdPersonCamera::OnTargetDamaged(const Damage& damage) {
    Shake(0.4f + static_cast<float>(damage.damageValue) / 100);
}

void ThirdPersonCamera::OnLateUpdate() {
    if (snapDue) Snap();
    const float seconds = Time::Delta();
    Drift(seconds);
    kick *= 1 - Approach(9, seconds);
    shake.Settle(seconds);
    current = Blend(current, WantedFraming(), Approach(mourning ? 3.0f : 13.0f, seconds));

    // Height follows more softly than the rest, which takes the jolt out of jumps and ramps.
    const Vec3 gap = target->Object().Position() - feet;
    feet +=
        Flat(gap) * Approach(zoom ? 40.0f : 22.0f, seconds) + kUp * (gap.y * Approach(zoom ? 40.0f : 11.0f, seconds));
    feet.y = std::max(feet.y, lowestFeet);
    Place(seconds);
}

void ThirdPersonCamera::Drift(float seconds) {
    if (mourning) {
        yaw += 30 * seconds;
        pitch = Lerp(pitch, 38.0f, Approach(2, seconds));
    } else if (Time::Now() < flankEnd) {
        const float offset = DeltaAngle(target->Heading(), yaw);
        const float wanted = offset > kFlankAngle / 2 ? kFlankAngle : -kFlankAngle;
        if (std::abs(offset) < kFlankAngle) yaw += (wanted - offset) * Approach(2.5f, seconds);
    } else if (!zoom && Time::Now() > lastLook + swingDelay) {
        const Vec3 travel = target->Velocity() * seconds;
        yaw += glm::dot(travel, Yaw(yaw) * kRight) * swingRate;
        pitch = Lerp(pitch, restPitch, Approach(0.15f, Length(travel)));
    }
}

Framing ThirdPersonCamera::WantedFraming() const {
    if (mourning) return kDeathFraming;
    if (zoom) return *zoom;
    Framing wanted = framing;
    wanted.fieldOfView += 12 * InverseLerp(5, 14, Length(target->Velocity()));
    return wanted;
}

ThirdPersonCamera::Sweep ThirdPersonCamera::Clearance(const Vec3& from, const Vec3& direction, float distance) const {
    if (distance < 1e-3f) return {};
    // A vehicle stops being a wall only while the character climbs into it or out of it; a dead one still lies beside
    // it.
    const LayerMask solid = target->IsRunning() || mourning ? obstacles | vehicles : obstacles;
    const float radius = LensRadius(*GetComponent<Camera>());
    const auto hit =
        Physics::SphereCast(from, radius, direction, distance, {.layers = solid, .ignore = &target->Object()});
    if (!hit) return {distance, false};
    return {std::max(hit->distance - 0.01f, 0.0f), hit->normal.y < -0.5f, hit->point.y};
}

ThirdPersonCamera::Boom ThirdPersonCamera::Reach(const Quat& view, bool level) const {
    // Nothing that the character's capsule meets comes within its radius of the chest, which is more than the lens's.
    const Vec3 chest = target->Object().Position() + kUp * std::min(current.height, kPivotHeight);
    const Vec3 back = view * -kForward;
    float shoulder = feet.y + current.height;
    if (level) {
        // Up to the lens's height, but under the ceiling: a shoulder above a sunshade's edge would put the level arm
        // into the side of it.
        const float radius = LensRadius(*GetComponent<Camera>());
        shoulder = std::min(shoulder + back.y * current.distance, std::max(ceiling - radius - 0.02f, chest.y));
    }
    const Vec3 outwards = Vec3(feet.x, shoulder, feet.z) + view * kRight * current.side - chest;
    const Sweep out = Clearance(chest, outwards, Length(outwards));
    const Vec3 pivot = chest + Normalized(outwards) * out.distance;
    const Vec3 arm = (level ? Flat(back) : back) * current.distance;
    return {pivot, arm, out, Clearance(pivot, arm, Length(arm))};
}

void ThirdPersonCamera::Place(float seconds) {
    // Two sweeps that start inside the character, where no wall can be: out to the shoulder, and back from there.
    // When something overhead, such as a sunshade, cuts that short, the arm goes level under it instead, at the lens's
    // height but below the underside, so that the lens stays behind the player instead of being pressed down onto the
    // shoulder. The tilted arm is still swept each frame, and it comes back once that has room again, so that it never
    // flits between the two.
    GetComponent<Camera>()->fieldOfView = current.fieldOfView;
    const Quat view = Euler(ViewPitch(), yaw, 0);
    const Boom tilted = Reach(view, false);
    if (tilted.out.ceiling) {
        ceiling = tilted.out.underside;
    } else if (tilted.room.ceiling) {
        ceiling = tilted.room.underside;
    }
    const bool overhead = tilted.out.ceiling || tilted.room.ceiling;
    underCeiling = tilted.Cramped() && (underCeiling || overhead);
    const Boom chosen = underCeiling ? Reach(view, true) : tilted;

    boom = std::min(chosen.room.distance, Lerp(boom, chosen.room.distance, Approach(6, seconds)));
    Vec3 lens = chosen.pivot + Normalized(chosen.arm) * boom;

    // With too little room behind, as with the back to a wall, it rises over the head and looks down on the character
    // instead: up at once, and back down smoothly once there is room behind again. The two sweeps for that are made
    // only while it is cramped or still coming down.
    const Vec3 head = target->Object().Position() + kUp * std::min(kHeadHeight, current.height);
    const Vec3 behind = chosen.pivot + Normalized(chosen.arm) * chosen.room.distance;
    // Only a wall makes it cramped: a close framing asked for, such as a scope's, is left as it is.
    const bool cramped = chosen.room.distance < Length(chosen.arm) - 0.05f && Distance(behind, head) < kCramped;
    if (cramped)
        lift = 1;
    else
        lift = lift < 0.01f ? 0 : lift * (1 - Approach(3, seconds));
    if (lift > 0) {
        const Vec3 high = OverTheHead(chosen.pivot, view);
        // Each end is swept, but the way between them may cross something, such as the edge of a sunshade.
        if (!cramped || Distance(high, head) > Distance(lens, head)) {
            const Vec3 between = Lerp(lens, high, lift);
            lens = Clear(between) ? between : cramped ? high : lens;
        }
    }

    // From over the head, the view turns down far enough to keep the head and shoulders in sight.
    const Vec3 ahead = view * kForward;
    const Vec3 focus = head - kUp * 0.6f - lens;
    const float offAxis = Angle(ahead, focus);
    const float allowed = current.fieldOfView * 0.25f;
    tilt = lift > 0 && offAxis > allowed
               ? Slerp(Quat{1, 0, 0, 0}, FromToRotation(ahead, focus), lift * (1 - allowed / offAxis))
               : Quat{1, 0, 0, 0};

    // Never from inside the body.
    const Vec3 fromFeet = lens - target->Object().Position();
    const float radius = LensRadius(*GetComponent<Camera>());
    ShowCharacter(Length(Flat(fromFeet)) >= bodyRadius + radius || fromFeet.y >= bodyHeight + radius);

    const float steadiness = current.fieldOfView / framing.fieldOfView;
    Object().SetPose({lens, tilt * view * shake.Wobble(steadiness)});
}

Vec3 ThirdPersonCamera::OverTheHead(const Vec3& pivot, const Quat& view) const {
    const float rise = std::max(feet.y + kOverheadHeight - pivot.y, 0.0f);
    const Vec3 crown = pivot + kUp * Clearance(pivot, kUp, rise).distance;
    const Vec3 back = Flat(view * -kForward) * kOverheadDistance;
    return crown + Normalized(back) * Clearance(crown, back, Length(back)).distance;
}

bool ThirdPersonCamera::Clear(const Vec3& lens) const {
    const LayerMask solid = target->IsRunning() || mourning ? obstacles | vehicles : obstacles;
    const float radius = LensRadius(*GetComponent<Camera>());
    return Physics::OverlapSphere(lens, radius - 0.005f, {.layers = solid, .ignore = &target->Object()}).empty();
}

void ThirdPersonCamera::ShowCharacter(bool shown) {
    if (shown) {
        for (const Ref<MeshRenderer>& renderer : hidden) {
            if (renderer) renderer->SetEnabled(true);
        }
        hidden.clear();
        return;
    }
    // Searched each frame, so that a weapon drawn meanwhile is hidden too.
    for (const Ref<MeshRenderer>& renderer : target->Object().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        renderer->SetEnabled(false);
        hidden.push_back(renderer);
    }
}

}  // namespace halvex
