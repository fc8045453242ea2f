#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "gameplay/cheats/vehicle_dictionary.h"

// Every vehicle has its origin on the ground, midway between its axles, and faces +z.
namespace halvex {

/// Those by the player's start, for `GameController::SimpleModeCars`.
std::vector<Ref<SceneObject>> AddParkedVehicles();
/// Those at the start of the ramp course, for `GameController::StuntModeCars`.
std::vector<Ref<SceneObject>> AddStuntVehicles();

// Each is an inactive top object that carries a camera and its kit's follow component.
SceneObject& AddCarCamera();
SceneObject& AddBikeCamera();
SceneObject& AddHelicopterCamera();

/// The phone's codes, in the order of the cheat list.
std::vector<VehicleDictionary> CheatCodes();
/// Those that the list hides at first.
std::vector<std::string> LockedCheatCodes();
/// Puts the templates that the codes name among the resources.
void RegisterCheatVehicles();
/// The phone's `spawnPointsParent`. While `phone` is shown, its first child keeps to a clear spot near the player.
SceneObject& AddPhoneSpawnPoints(SceneObject& player, SceneObject& phone);

/// A car of the road traffic, with everything but its driving: model, driver, kinematic body, damage and takeover.
struct TrafficCarTemplate {
    /// A child whose own children are the wheels, to be spun about their x axes; the first two are the front ones.
    static constexpr std::string_view kWheels = "Wheels";
    /// A child that is active while the car brakes.
    static constexpr std::string_view kBrakeLights = "BrakeFlares";

    Template car;
    float length = 0;       ///< Metres from bumper to bumper.
    float wheelRadius = 0;  ///< Metres.
};

/// One for each design and paint.
std::vector<TrafficCarTemplate> TrafficCarTemplates();

}  // namespace halvex
