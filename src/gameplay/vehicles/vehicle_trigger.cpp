/*
 * Offers the player a vehicle while they stand in its volume, and passes a press of the button on
 * to their `VehicleInteraction`. The triggers share one button and one `iteractable` slot in the
 * game controller, so each checks that the slot holds itself before emptying it.
 */
#include "gameplay/vehicles/vehicle_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_interaction.h"

namespace halvex {
namespace {

Ref<VehicleInteraction> PlayerOf(const Collider& collider) {
    return collider.Object().tag == "Player" ? collider.GetComponent<VehicleInteraction>() : nullptr;
}

}  // namespace

void VehicleTrigger::Interact() {
    if (!vehicleInteraction) return;
    Log::Info("simple vehicle trigger");
    vehicleInteraction->FollowVehicle(*vehicle);
}

void VehicleTrigger::OnCreate() {
    gameController = GameController::Instance;
}

void VehicleTrigger::Offer(const Collider& other) {
    const Ref<VehicleInteraction> player = PlayerOf(other);
    if (!player || !FindController()) return;
    gameController->enterBtn->SetActive(true);
    // The button's first child shows only for a vehicle that still asks for an ad.
    gameController->enterBtn->Child(0).SetActive(vehicle && vehicle->useAdToEnter);
    gameController->iteractable = this;
    vehicleInteraction = player;
}

void VehicleTrigger::OnTriggerStay(Collider& other) {
    // Repeated during the stay, so where volumes overlap the offer passes to the nearer vehicle as
    // the player moves.
    if (PlayerOf(other) && FindController() && !IsNearerOneOnOffer(other.Object().Position())) Offer(other);
}

bool VehicleTrigger::IsNearerOneOnOffer(const Vec3& place) const {
    const auto* rival = dynamic_cast<const VehicleTrigger*>(gameController->iteractable.Get());
    // Strictly nearer: a trigger already on offer is no rival to itself and renews its offer, and
    // so does one at an equal distance.
    return rival && Distance(rival->Object().Position(), place) < Distance(Object().Position(), place);
}

void VehicleTrigger::OnTriggerExit(Collider& other) {
    if (!PlayerOf(other) || !FindController()) return;
    // Hidden even if another trigger holds the slot; that one shows it again on its next stay.
    gameController->enterBtn->SetActive(false);
    if (IsOnOffer()) gameController->iteractable = {};
}

void VehicleTrigger::OnDisable() {
    if (!FindController() || !IsOnOffer()) return;
    if (Object().IsDoomed()) Log::Info("enter btn set false");
    gameController->enterBtn->SetActive(false);
    gameController->iteractable = {};
}

bool VehicleTrigger::FindController() {
    // Asked for again whenever it is missing, as the controller may not have existed yet at
    // creation.
    if (!gameController) gameController = GameController::Instance;
    return static_cast<bool>(gameController);
}

bool VehicleTrigger::IsOnOffer() const {
    return gameController && gameController->iteractable.Get() == this;
}

void TrafficVehicleTrigger::Interact() {
    Log::Info("traffic vehicle trigger");
    if (vehicleInteraction) vehicleInteraction->FollowTrafficVehicle(*this);
}

}  // namespace halvex
