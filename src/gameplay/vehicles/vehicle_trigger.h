#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gameplay/vehicles/iteractable.h"

namespace halvex {

class GameController;
class Vehicle;
class VehicleInteraction;

/// The volume round a vehicle in which the player is offered the enter button.
class VehicleTrigger : public Component, public IIteractable {
public:
    Ref<Vehicle> vehicle;
    Ref<GameController> gameController;

    void Interact() override;
    /// Whether the enter button would act on this one.
    bool IsOnOffer() const;

protected:
    Ref<VehicleInteraction> vehicleInteraction;  ///< The player last seen in the volume.

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override { Offer(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Offer(const Collider& other);
    bool FindController();
    bool IsNearerOneOnOffer(const Vec3& place) const;
};

/// The same on a car of the road traffic, which is swapped for a drivable copy when the player takes it over.
class TrafficVehicleTrigger : public VehicleTrigger {
public:
    Template originalCar;     ///< The drivable twin; its top object carries a `Vehicle`.
    Ref<SceneObject> parent;  ///< The traffic car's top object.
    Ref<SceneObject> doorPoint;

    void Interact() override;
    void DisableTrafficCar() { parent->SetActive(false); }
};

}  // namespace halvex
