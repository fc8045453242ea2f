#include "kits/character/third_person_camera.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/camera_lens.h"
#include "kits/combat/health_controller.h"
#include "kits/combat/tremor.h"

namespace halvex {
namespace {

// Following.
constexpr float kFollowRate = 22;         ///< Per second: how fast it closes the gap to the feet across the ground...
constexpr float kHeightFollowRate = 11;   ///< ...and up and down, more softly, which takes the jolt out of jumps.
constexpr float kZoomFollowRate = 40;     ///< The same both ways while zoomed in, so that the sights do not lag.
constexpr float kFramingRate = 13;        ///< Per second: how fast it eases to a new framing.
constexpr float kKickSettleRate = 9;      ///< Per second: how fast a recoil settles.
constexpr float kSpeedWidening = 12;      ///< Degrees that the lens widens at a run...
constexpr float kWideningFrom = 5;        ///< ...from this many metres a second...
constexpr float kWideningTo = 14;         ///< ...to this many.
constexpr float kHurtShake = 0.4f;        ///< Shake, from 0 to 1, of any blow...
constexpr float kShakePerDamage = 0.01f;  ///< ...and this much more for each point of damage.

// Swinging round of itself.
constexpr float kFlankAngle = 32;            ///< Degrees to the side from which it watches a fist fight...
constexpr float kFlankSeconds = 0.7f;        ///< ...for this long after a blow...
constexpr float kFlankRate = 2.5f;           ///< ...swinging there at this rate per second.
constexpr float kLevellingPerMetre = 0.15f;  ///< Share of the way back to the rest pitch for each metre run.

// Watching the character die.
constexpr Framing kDeathFraming{.fieldOfView = 50, .distance = 5, .side = 0, .height = 0.9f};
constexpr float kMourningSpin = 30;        ///< Degrees a second round the body.
constexpr float kMourningPitch = 38;       ///< Degrees down onto it...
constexpr float kMourningTiltRate = 2;     ///< ...reached at this rate per second.
constexpr float kMourningFramingRate = 3;  ///< Per second, to the death's framing.

// Keeping out of things.
/// Metres above the feet from which the sweeps start: inside the body, and below the lowest awning even at the top of
/// a jump, since a sweep that starts inside something does not see it.
constexpr float kPivotHeight = 1.1f;
constexpr float kHeadHeight = 1.6f;      ///< Metres above the feet.
constexpr float kSkin = 0.01f;           ///< Metres that the lens stops short of what a sweep met.
constexpr float kCeilingGap = 0.02f;     ///< Metres that a level arm keeps below an underside, beyond the lens's own.
constexpr float kOverlapSlack = 0.005f;  ///< Metres by which a lens may touch what it is tested against.
constexpr float kFramingSlack = 0.05f;   ///< Metres short of the framing's distance that still count as all of it.
constexpr float kBoomReturnRate = 6;     ///< Per second: how fast the arm eases back out once there is room.
/// Metres from the head within which the lens swings up over it instead of pressing into it from behind.
constexpr float kCramped = 1;
constexpr float kOverheadHeight = 2.9f;    ///< Metres above the feet to which the lens rises then...
constexpr float kOverheadDistance = 1.6f;  ///< ...and back from there.
constexpr float kLiftReturnRate = 3;       ///< Per second: how fast it comes back down from over the head...
constexpr float kLiftSettled = 0.01f;      ///< ...until this little of the way is left.
constexpr float kFocusDrop = 0.6f;         ///< Metres below the head of what it keeps in sight from over it or aside.
constexpr float kFocusSlack = 0.25f;       ///< Share of the field of view that the focus may stray off the middle.

// Finding a good view when the one straight behind is bad.
/// Degrees round the character from straight behind that the arm tries, in this order, on the side that it last swung
/// to first: as far as from ahead of it, since seeing its face beats looking down on it from over a roof.
constexpr std::array<float, 6> kSwings{20, 40, 60, 90, 120, 150};
constexpr float kSwingRate = 6;        ///< Per second: how fast the arm swings to the swing chosen...
constexpr float kSwingSettled = 0.5f;  ///< ...until these few degrees are left.
constexpr float kSightRadius = 0.1f;   ///< Metres round the line from the head to the lens that must be clear.
constexpr float kSwingFullTurn = 20;   ///< Degrees of swing at which the view turns fully onto the character.
constexpr float kFairDistance = 1.6f;  ///< Metres from the head, nearer than which a view is cramped...
constexpr float kFairShare = 0.6f;     ///< ...or nearer than this share of the framing's distance, if that is less.
constexpr float kHeadroom = 0.9f;      ///< Metres above the lens within which a roof or a sunshade tucks it in.
/// Metres ahead of the lens within which a wall at the edge of the view crowds it, and the edges of the view that
/// may meet one before it does. Floors do not count.
constexpr float kCrowdDepth = 0.6f;
constexpr int kCrowdingEdges = 3;
constexpr float kFloor = 0.7f;         ///< Least upward share of a face's normal for it to count as floor.
constexpr int kGood = 3;               ///< The grade of a view with nothing wrong with it...
constexpr int kTooClose = 1;           ///< ...and of one too close to the character, or tucked in under something.
constexpr float kCrownHeight = 1.75f;  ///< Metres above the feet of the top of the head, which a view must show...
constexpr float kInViewSlack = 0.05f;  ///< ...as well as the feet, this share of the view inside its edges.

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
    flankEnd = Time::Now() + kFlankSeconds;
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
    feet.y = std::max(feet.y, lowestFeet);
    current = WantedFraming();
    boom = current.distance;
    lift = 0;
    swing = swingAim = 0;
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
    Shake(kHurtShake + static_cast<float>(damage.damageValue) * kShakePerDamage);
}

void ThirdPersonCamera::OnLateUpdate() {
    if (snapDue) Snap();
    const float seconds = Time::Delta();
    Drift(seconds);
    kick *= 1 - Approach(kKickSettleRate, seconds);
    shake.Settle(seconds);
    current = Blend(current, WantedFraming(), Approach(mourning ? kMourningFramingRate : kFramingRate, seconds));

    const Vec3 gap = target->Object().Position() - feet;
    feet += Flat(gap) * Approach(zoom ? kZoomFollowRate : kFollowRate, seconds) +
            kUp * (gap.y * Approach(zoom ? kZoomFollowRate : kHeightFollowRate, seconds));
    feet.y = std::max(feet.y, lowestFeet);
    Place(seconds);
}

void ThirdPersonCamera::Drift(float seconds) {
    if (mourning) {
        yaw += kMourningSpin * seconds;
        pitch = Lerp(pitch, kMourningPitch, Approach(kMourningTiltRate, seconds));
    } else if (Time::Now() < flankEnd) {
        const float offset = DeltaAngle(target->Heading(), yaw);
        const float wanted = offset > kFlankAngle / 2 ? kFlankAngle : -kFlankAngle;
        if (std::abs(offset) < kFlankAngle) yaw += (wanted - offset) * Approach(kFlankRate, seconds);
    } else if (!zoom && Time::Now() > lastLook + swingDelay) {
        const Vec3 travel = target->Velocity() * seconds;
        yaw += glm::dot(travel, Yaw(yaw) * kRight) * swingRate;
        pitch = Lerp(pitch, restPitch, Approach(kLevellingPerMetre, Length(travel)));
    }
}

Framing ThirdPersonCamera::WantedFraming() const {
    if (mourning) return kDeathFraming;
    if (zoom) return *zoom;
    Framing wanted = framing;
    wanted.fieldOfView += kSpeedWidening * InverseLerp(kWideningFrom, kWideningTo, Length(target->Velocity()));
    return wanted;
}

LayerMask ThirdPersonCamera::Solids() const {
    // A vehicle stops being a wall only while the character climbs into it or out of it; a dead one still lies beside
    // it.
    return target->IsRunning() || mourning ? obstacles | vehicles : obstacles;
}

float ThirdPersonCamera::Radius() const {
    return LensRadius(*GetComponent<Camera>());
}

Vec3 ThirdPersonCamera::Footing() const {
    Vec3 at = target->Object().Position();
    at.y = std::max(at.y, lowestFeet);
    return at;
}

Vec3 ThirdPersonCamera::Head() const {
    return Footing() + kUp * std::min(kHeadHeight, current.height);
}

ThirdPersonCamera::Sweep ThirdPersonCamera::Clearance(const Vec3& from, const Vec3& direction, float distance) const {
    if (distance < 1e-3f) return {};
    const auto hit =
        Physics::SphereCast(from, Radius(), direction, distance, {.layers = Solids(), .ignore = &target->Object()});
    if (!hit) return {distance, false};
    return {std::max(hit->distance - kSkin, 0.0f), hit->normal.y < -0.5f, hit->point.y};
}

ThirdPersonCamera::Boom ThirdPersonCamera::Reach(const Quat& view, bool level, float underside) const {
    // Nothing that the character's capsule meets comes within its radius of the chest, which is more than the lens's.
    const Vec3 chest = Footing() + kUp * std::min(current.height, kPivotHeight);
    const Vec3 back = view * -kForward;
    float shoulder = feet.y + current.height;
    if (level) {
        // Up to the lens's height, but under the ceiling: a shoulder above a sunshade's edge would put the level arm
        // into the side of it.
        shoulder =
            std::min(shoulder + back.y * current.distance, std::max(underside - Radius() - kCeilingGap, chest.y));
    }
    const Vec3 outwards = Vec3(feet.x, shoulder, feet.z) + view * kRight * current.side - chest;
    const Sweep out = Clearance(chest, outwards, Length(outwards));
    const Vec3 pivot = chest + Normalized(outwards) * out.distance;
    const Vec3 arm = (level ? Flat(back) : back) * current.distance;
    return {pivot, arm, out, Clearance(pivot, arm, Length(arm))};
}

ThirdPersonCamera::Shot ThirdPersonCamera::Frame(const Quat& view) const {
    // Two sweeps that start inside the character, where no wall can be: out to the shoulder, and back from there.
    // When something overhead, such as a sunshade, cuts that short, the arm goes level under it instead, at the lens's
    // height but below the underside, so that the lens stays behind the player instead of being pressed down onto the
    // shoulder. The tilted arm is still swept each time, and it is kept whenever the level one reaches no further.
    Shot shot;
    const Boom tilted = Reach(view, false, 0);
    shot.underside = tilted.out.ceiling ? tilted.out.underside : tilted.room.ceiling ? tilted.room.underside : ceiling;
    shot.boom = tilted;
    if (tilted.Cramped()) {
        const Boom level = Reach(view, true, shot.underside);
        if (level.room.distance > tilted.room.distance + kFramingSlack) shot.boom = level;
    }
    const Boom& chosen = shot.boom;
    shot.behind = chosen.pivot + Normalized(chosen.arm) * chosen.room.distance;
    // Only a wall makes it cramped: a close framing asked for, such as a scope's, is left as it is.
    shot.cramped =
        chosen.room.distance < Length(chosen.arm) - kFramingSlack && Distance(shot.behind, Head()) < kCramped;
    if (shot.cramped) shot.high = OverTheHead(chosen.pivot, view);
    return shot;
}

Quat ThirdPersonCamera::TurnOnto(const Vec3& lens, const Quat& view, float turn) const {
    const Vec3 ahead = view * kForward;
    const Vec3 focus = Head() - kUp * kFocusDrop - lens;
    const float offAxis = Angle(ahead, focus);
    const float allowed = current.fieldOfView * kFocusSlack;
    if (turn <= 0 || offAxis <= allowed) return Quat{1, 0, 0, 0};
    // Turned about the vertical and across, never rolled, so that the horizon stays level.
    const Quat onto = Slerp(Quat{1, 0, 0, 0}, FromToRotation(ahead, focus), turn * (1 - allowed / offAxis));
    return LookRotation(onto * ahead) * Inverse(view);
}

bool ThirdPersonCamera::Shows(const Vec3& lens, const Quat& view, const Vec3& point) const {
    const Vec3 local = Inverse(view) * (point - lens);
    const Vec2 half = GetComponent<Camera>()->HalfExtent() * (1 - kInViewSlack);
    return local.z > 0 && std::abs(local.x) <= half.x * local.z && std::abs(local.y) <= half.y * local.z;
}

int ThirdPersonCamera::Grade(const Shot& shot, const Quat& arm, float degrees) const {
    const Vec3 lens = shot.Lens();
    const Vec3 head = Head();
    const QueryFilter solids{.layers = Solids(), .ignore = &target->Object()};
    const float radius = Radius();
    const Vec3 fromFeet = lens - target->Object().Position();
    const bool withinBody = Length(Flat(fromFeet)) < bodyRadius + radius && fromFeet.y < bodyHeight + radius;
    // A sight a little wider than a line, so that a view that a pole only just misses is not taken.
    const Vec3 sight = lens - head;
    if (withinBody || Physics::SphereCast(head, kSightRadius, sight, Length(sight) - radius, solids)) return 0;

    // Over the head it is close by design.
    const float fair = shot.cramped ? kCramped : std::min(kFairDistance, current.distance * kFairShare);
    if (Distance(lens, head) < fair || Physics::Raycast(lens, kUp, kHeadroom + radius, solids)) return 1;
    // The view that it turns onto the character from there must keep the horizon and the whole figure in sight: one
    // that looks steeply down from over the head, or one from so close aside that the feet drop out of it, is poor.
    const Quat view = Euler(ViewPitch(), yaw, 0);
    const Quat seen = TurnOnto(lens, view, shot.cramped ? 1 : Clamp01(std::abs(degrees) / kSwingFullTurn)) * view;
    const float downwards = glm::degrees(std::asin(Clamp(-(seen * kForward).y, -1.0f, 1.0f)));
    const bool figure = Shows(lens, seen, Footing()) && Shows(lens, seen, Footing() + kUp * kCrownHeight);
    if (!figure) return 1;
    if (downwards > std::max(current.fieldOfView / 2, ViewPitch())) return 2;
    // A wall along the edge of the view, as beside a pilaster, or an underside just over it.
    const Vec2 half = GetComponent<Camera>()->HalfExtent();
    int crowded = 0;
    for (const Vec2 edge :
         {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec3 ray = arm * Vec3(edge.x * half.x, edge.y * half.y, 1);
        const auto hit = Physics::Raycast(lens, ray, kCrowdDepth * Length(ray), solids);
        if (hit && hit->normal.y < kFloor) ++crowded;
    }
    return crowded >= kCrowdingEdges ? 2 : 3;
}

float ThirdPersonCamera::ChooseSwing() {
    // The sights must look where the player aims, and a close framing is asked for on purpose.
    if (zoom) return swingAim = 0;
    const auto gradeOf = [&](float degrees) {
        const Quat arm = Euler(ViewPitch(), yaw + degrees, 0);
        return Grade(Frame(arm), arm, degrees);
    };
    const int behind = gradeOf(0);
    if (behind == kGood) return swingAim = 0;
    // The swing of last time first, so that it does not flit from one good view to another.
    if (swingAim != 0 && gradeOf(swingAim) == kGood) return swingAim;
    // With no good view anywhere it takes the least bad, nearest to straight behind, of those that are only crowded or
    // steep. Failing those, as in a nook, it stays behind and does the best it can there.
    int best = std::max(behind, kTooClose);
    float choice = 0;
    const float side = swingAim < 0 ? -1.0f : 1.0f;
    for (const float degrees : kSwings) {
        for (const float sign : {side, -side}) {
            const int grade = gradeOf(sign * degrees);
            if (grade == kGood) return swingAim = sign * degrees;
            if (grade > best) {
                best = grade;
                choice = sign * degrees;
            }
        }
    }
    return swingAim = choice;
}

void ThirdPersonCamera::Place(float seconds) {
    GetComponent<Camera>()->fieldOfView = current.fieldOfView;
    const Quat view = Euler(ViewPitch(), yaw, 0);
    const Vec3 head = Head();

    // When straight behind gives no clear view of the player, as with a pole or the tail of a helicopter in the way,
    // the arm swings round the player to where one does, and the view turns onto the player from there.
    const float aim = ChooseSwing();
    // To the other side it cuts, since the way round crosses what it swung away from.
    const bool eases = seconds > 0 && std::abs(aim - swing) > kSwingSettled && aim * swing >= 0;
    swing = eases ? swing + (aim - swing) * Approach(kSwingRate, seconds) : aim;
    const Quat arm = Euler(ViewPitch(), yaw + swing, 0);
    const Shot shot = Frame(arm);
    const Boom& chosen = shot.boom;
    if (chosen.out.ceiling || chosen.room.ceiling) ceiling = shot.underside;

    boom = std::min(chosen.room.distance, Lerp(boom, chosen.room.distance, Approach(kBoomReturnRate, seconds)));
    Vec3 lens = chosen.pivot + Normalized(chosen.arm) * boom;

    // With too little room behind, as with the back to a wall, it rises over the head and looks down on the character
    // instead: up at once, and back down smoothly once there is room behind again.
    if (shot.cramped)
        lift = 1;
    else
        lift = lift < kLiftSettled ? 0 : lift * (1 - Approach(kLiftReturnRate, seconds));
    if (lift > 0) {
        const Vec3 high = shot.cramped ? shot.high : OverTheHead(chosen.pivot, arm);
        // Each end is swept, but the way between them may cross something, such as the edge of a sunshade.
        if (!shot.cramped || Distance(high, head) > Distance(lens, head)) {
            const Vec3 between = Lerp(lens, high, lift);
            lens = Clear(between) ? between : shot.cramped ? high : lens;
        }
    }

    // Never under the sea, where the character may have sunk.
    const float radius = Radius();
    if (lens.y < lowestFeet + radius + kSkin) {
        const Vec3 raised{lens.x, lowestFeet + radius + kSkin, lens.z};
        if (Clear(raised)) lens = raised;
    }

    // From over the head or from aside, the view turns far enough to keep the head and shoulders in sight.
    tilt = TurnOnto(lens, view, std::max(lift, Clamp01(std::abs(swing) / kSwingFullTurn)));

    // Never from inside the body.
    const Vec3 fromFeet = lens - target->Object().Position();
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
    return Physics::OverlapSphere(lens, Radius() - kOverlapSlack, {.layers = Solids(), .ignore = &target->Object()})
        .empty();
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
