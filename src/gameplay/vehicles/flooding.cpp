/*
 * The trigger remembers the water, and each physics step measures the depth against its upper
 * edge.
 */
#include "gameplay/vehicles/flooding.h"

#include "engine/physics/physics.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/launcher/pool.h"

namespace halvex {

void Flooding::OnTriggerEnter(Collider& other) {
    if (water || other.Object().tag != "Water") return;
    water = other;
    Spawn(splash, {Flat(Object().Position()) + kUp * other.WorldBounds().max.y});
}

void Flooding::OnPhysicsStep() {
    constexpr float kClearOfWater = 1;  // Metres.
    if (!water) return;
    const float depth = water->WorldBounds().max.y - Object().Position().y;
    // Forgotten only when the origin is over a metre above the surface, so bobbing does not splash
    // again.
    if (depth < -kClearOfWater) water = {};

    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    // With a resistance of 5 and a step of 0.02 seconds the velocity is divided by 1.1. Dividing
    // cannot reverse it, however long the step.
    if (depth > 0 && !body->IsSleeping()) body->SetVelocity(body->Velocity() / (1 + resistance * Time::Delta()));

    if (depth > giveUpDepth && !givenUp && GetComponent<Vehicle>()->IsPlayerSeated()) {
        givenUp = true;
        GameController::Instance->vehicleInteraction->ExitVehicle();
    }
}

}  // namespace halvex
