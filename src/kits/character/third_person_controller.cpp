#include "kits/character/third_person_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "kits/character/character_animation.h"
#include "kits/combat/health_controller.h"

namespace halvex {
namespace {

namespace anim = character_animation;

constexpr float kProbeRadius = 0.25f;  ///< A little less than the body's, so that walls are not taken for ground.
constexpr float kProbeLift = 0.3f;     ///< Metres above the soles from which the probe starts.
constexpr float kStepDown = 0.3f;      ///< Metres of drop that the feet follow instead of falling.
constexpr float kTouching = 0.06f;     ///< Metres from the ground at which a fall ends.
constexpr float kThrownSpeed = 2.5f;   ///< Metres a second away from the ground at which the feet lose it.
constexpr float kCommittedGrip = 5;    ///< How much more abruptly a lunge or a stagger starts and stops.
constexpr double kGrace = 0.15;        ///< Seconds by which a jump may be asked for too early or too late.

}  // namespace

void ThirdPersonController::Commit(float yaw, const Vec3& velocity, float seconds) {
    commitment = {yaw, velocity, Time::Now() + seconds};
}

void ThirdPersonController::RequestJump() {
    jumpAsked = Time::Now();
}

void ThirdPersonController::Jump() {
    if (health->IsDead()) return;
    const float speed = std::sqrt(2 * Length(Physics::kGravity) * gravityScale * jumpHeight);
    body->SetVelocity(Flat(body->Velocity()) + kUp * speed);
    grounded = false;
    lastFooting = jumpAsked = -1;
    onJumped.Raise();
}

void ThirdPersonController::Teleport(const Pose& pose) {
    Object().SetPose(pose);
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
    carried = kZero;
    commitment = {};
    facing.reset();
    onTeleported.Raise();
}

bool ThirdPersonController::IsDashing() const {
    return animator->CurrentState() == anim::kDashState;
}

bool ThirdPersonController::CanAct() const {
    return IsRunning() && !health->IsDead() && !IsDashing();
}

float ThirdPersonController::WantedHeading() const {
    return facing.value_or(SquaredLength(wish) > 0.01f ? YawOf(wish) : Heading());
}

Vec3 ThirdPersonController::Velocity() const {
    return Flat(body->Velocity()) - carried;
}

void ThirdPersonController::OnCreate() {
    body = GetComponent<Rigidbody>();
    animator = GetComponent<Animator>();
    health = GetComponent<HealthController>();
    body->useGravity = false;
}

void ThirdPersonController::OnDisable() {
    grounded = true;
    carried = kZero;
    commitment = {};
    animator->SetFloat(anim::kSpeed, 0);
    animator->SetBool(anim::kAirborne, false);
}

void ThirdPersonController::OnPhysicsStep() {
    FindGround();
    const auto isRecent = [](double moment) { return moment >= 0 && Time::Now() - moment <= kGrace; };
    if (isRecent(jumpAsked) && isRecent(lastFooting) && CanAct()) Jump();

    const bool wasDashing = std::exchange(dashing, IsDashing());
    if (dashing && !wasDashing) onDashed.Raise();
    Travel();
    Turn();
}

void ThirdPersonController::FindGround() {
    const Vec3 start = Object().Position() + kUp * (kProbeRadius + kProbeLift);
    const float reach = kProbeLift + (grounded ? kStepDown : kTouching);
    const auto hit =
        Physics::SphereCast(start, kProbeRadius, -kUp, reach, {.layers = groundLayers, .ignore = &Object()});
    const Vec3 velocity = body->Velocity();
    // Measured against the ground of the last step as well, or the crest of a ramp would throw a runner into the air.
    const bool footing = hit && Angle(hit->normal, kUp) <= maxSlope &&
                         std::min(glm::dot(velocity, hit->normal), glm::dot(velocity, groundNormal)) < kThrownSpeed;
    // A body that is wedged between steep faces stands as well, or it could never jump out.
    const bool wedged = !footing && hit && fallSpeed > 0 && std::abs(velocity.y) < 0.01f;

    if (footing && !grounded) onLanded.Raise(fallSpeed);
    grounded = footing;
    groundNormal = footing ? hit->normal : kUp;
    groundGap = footing ? hit->distance - kProbeLift : 0;
    if (footing || wedged) lastFooting = Time::Now();
    if (footing) {
        // Loose things that it has kicked away itself do not carry it.
        const Ref<Rigidbody> carrier = hit->collider->AttachedBody();
        const bool carries = carrier && (carrier->IsKinematic() || carrier->mass > body->mass);
        carried = carries ? Flat(carrier->VelocityAt(hit->point)) : kZero;
    }
}

void ThirdPersonController::Travel() {
    const float seconds = Time::Delta();
    const Vec3 wanted = health->IsDead() ? kZero : (IsCommitted() ? commitment.velocity : wish);
    const float grip = grounded ? acceleration * (IsCommitted() ? kCommittedGrip : 1) : airAcceleration;
    const Vec3 level = dashing ? animator->RootVelocity() : MoveTowards(Velocity(), wanted, grip * seconds);
    float climb = body->Velocity().y + Physics::kGravity.y * gravityScale * seconds;
    if (grounded) {
        const float alongSlope = -glm::dot(level, groundNormal) / groundNormal.y;
        climb = alongSlope - Clamp((groundGap - 0.01f) / seconds, 0, kThrownSpeed * 2);
    }
    fallSpeed = grounded ? 0 : -climb;
    body->SetVelocity(Flat(level) + carried + kUp * climb);
}

void ThirdPersonController::Turn() {
    const float yaw = health->IsDead() ? Heading() : (IsCommitted() ? commitment.yaw : WantedHeading());
    const float turn =
        DeltaAngle(Heading(), yaw) * Approach(facing || IsCommitted() ? 2 * turnRate : turnRate, Time::Delta());
    body->SetAngularVelocity(kUp * (turn * kDegToRad / Time::Delta()));
}

void ThirdPersonController::OnUpdate() {
    const Vec3 velocity = Velocity();
    const float blend = Approach(18, Time::Delta());
    animator->SetFloat(anim::kSpeed, Lerp(animator->GetFloat(anim::kSpeed), std::min(Length(velocity), 8.0f), blend));
    const float direction = animator->GetFloat(anim::kDirection);
    const float turn = DeltaAngle(direction, SignedAngle(Object().Forward(), velocity));
    animator->SetFloat(anim::kDirection, DeltaAngle(0, direction + turn * blend));
    animator->SetBool(anim::kAirborne, !grounded && Time::Now() - lastFooting > kGrace);
    animator->SetFloat(anim::kClimb, body->Velocity().y);
}

}  // namespace halvex
