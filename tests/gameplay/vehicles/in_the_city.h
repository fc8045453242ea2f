/*
 * Starts a game in its default mode for each test and gives short ways to the controller, the
 * rider and the vehicles. Boarding is built in steps: the player is put at the door, the door
 * button is pressed, and time runs until he should be seated. The static helpers go through
 * GameController::Instance, so they work only after SetUp.
 */
#pragma once

#include "engine/physics/physics.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/character/third_person_controller.h"
#include "support/test_game.h"

namespace halvex {

/// Simple mode, with the player on foot by the parked vehicles.
class InTheCity : public testing::Test {
protected:
    void SetUp() override { game.StartMode(); }

    static GameController& Controller() { return *GameController::Instance; }
    static VehicleInteraction& Rider() { return *Controller().vehicleInteraction; }
    static SceneObject& Player() { return Rider().Object(); }

    void WalkUpTo(const SceneObject& doorPoint) {
        Rider().thirdPersonController->Teleport(doorPoint.WorldPose());
        // Lets the game notice the player at the door before the button is pressed.
        game.Run(0.2f);
    }

    Vehicle& StartEntering(const std::string& name) {
        Vehicle& vehicle = *Scenes::Find(name)->GetComponent<Vehicle>();
        WalkUpTo(*vehicle.doorPoint);
        Controller().OnDoorBtnClick();
        return vehicle;
    }

    // Does not check that he got in; a test that relies on it should assert IsPlayerSeated.
    Vehicle& Board(const std::string& name) {
        Vehicle& vehicle = StartEntering(name);
        game.Run(1.8f);
        return vehicle;
    }

    // Covers what a ride may leave behind, such as a parent, a kinematic body or active IK. It is
    // static so that RunUntil can take it as its condition.
    static bool IsOnFoot() {
        return Player().IsActiveInHierarchy() && !Player().Parent() && Rider().thirdPersonController->IsRunning() &&
               Rider().collider->IsRunning() && !Rider().rb->IsKinematic() && !Rider().simpleIK->ikActive &&
               Controller().characterCamera->IsActive() && !Controller().tankUiBtns->IsActive();
    }

    TestGame game;
};

}  // namespace halvex
