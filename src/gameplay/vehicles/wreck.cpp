/*
 * Plays out a wreck's end as one timed sequence: blast and toss, a rest, then sinking and
 * destruction.
 */
#include "gameplay/vehicles/wreck.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "kits/launcher/pool.h"

namespace halvex {
namespace {

constexpr float kTumble = 1.6f;  ///< Radians a second, at most.
constexpr float kSinkingDrag = 12;
constexpr float kSinkingSeconds = 4;

}  // namespace

Sequence Wreck::BurnOut() {
    Spawn(explosion, {Object().Position()});
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    body->SetVelocity(kUp * tossSpeed);
    body->SetAngularVelocity(Random().InsideUnitSphere() * kTumble);
    co_await Wait(seconds);

    // Without its collider nothing holds the body up, so it falls, slowly because of the drag.
    GetComponent<Collider>()->SetEnabled(false);
    body->drag = kSinkingDrag;
    // A body at rest may be asleep and would not start to fall.
    body->WakeUp();
    Object().DestroyAfter(kSinkingSeconds);
}

}  // namespace halvex
