#pragma once

#include <string_view>

#include "gameplay/vehicles/vehicle.h"

namespace halvex {

class CarController;
class WeaponLauncher;

/// Drives like a car and has a gun. Its rider is hidden, and in control from the first moment.
class Tank : public Vehicle {
public:
    static constexpr std::string_view kShootButton = "Shoot";

    Ref<WeaponLauncher> weaponLauncher;
    Ref<CarController> carController;

    void Enter(VehicleInteraction& rider) override;
    void Exit() override;
    /// The rider is hidden and in control from the first moment, out of harm's way: there is nothing to abandon.
    void AbandonEntry() override {}

private:
    void OnUpdate() override;
    void OnRiderEjected() override { ShowRider(); }
    Sequence ExitDelay();
    void ShowRider();

    Ref<VehicleInteraction> playerCharacter;
};

}  // namespace halvex
