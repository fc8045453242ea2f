/*
 * Gives tests flat ground, three kinds of vehicle and a way to hold the controls. Add builds a
 * vehicle from a body, a controller and wheels, SetControl gives or takes away its driver, and
 * Hold sets the global input that a driven vehicle follows, so nothing drives off until all three
 * have been called.
 */
#pragma once

#include "engine/input/input.h"
#include "kits/car/car_controller.h"
#include "kits/motorbike/motorbike_controller.h"
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {

enum class Machine { Car, Bike, Tank };

/// Open ground, and plain vehicles to try on it.
class ProvingGround : public TestEngine {
public:
    ProvingGround() { AddFlatGround(); }

    static WheeledVehicle& Add(Machine machine, const Pose& pose = {}) {
        const Vec3 size = machine == Machine::Bike  ? Vec3{0.5f, 0.9f, 2}
                          : machine == Machine::Car ? Vec3{1.8f, 1.1f, 4.3f}
                                                    : Vec3{3, 1.6f, 5.6f};
        Rigidbody& body = AddBody("Vehicle", BoxShape{size}, pose);
        // Lifts the box so that its underside is 0.27 above the origin: a car 1.1 high gets its
        // centre at 0.27 + 0.55 = 0.82.
        body.GetComponent<Collider>()->centre.y = 0.27f + size.y / 2;
        body.mass = machine == Machine::Bike ? 250 : machine == Machine::Car ? 1500 : 2400;
        if (machine == Machine::Bike) {
            auto& bike = body.Object().AddComponent<MotorbikeController>();
            bike.wheels = {{{0, 0.33f, 0.72f}, 0.33f}, {{0, 0.33f, -0.72f}, 0.33f}};
            bike.frame = body.Object().AddChild("Frame");
            return bike;
        }
        auto& car = body.Object().AddComponent<CarController>();
        // The places scale with the body, so a car 1.8 wide has its wheels at x -0.79 and 0.79.
        // The left pair comes first and the rear wheel of each pair before the front one, which
        // makes wheels.back() the front right.
        for (const float x : {-0.44f, 0.44f}) {
            for (const float z : {-0.31f, 0.31f}) car.wheels.push_back({{x * size.x, 0.35f, z * size.z}});
        }
        // A tank is a car with other handling; the fields not named here keep their defaults.
        if (machine == Machine::Tank)
            car.handling = {.topSpeed = 15, .reverseSpeed = 7, .acceleration = 6, .pivotRate = 60};
        return car;
    }

    static void SetControl(WheeledVehicle& vehicle, bool value) {
        if (const Ref<MotorbikeController> bike = vehicle.GetComponent<MotorbikeController>())
            bike->activeControl = value;
        if (const Ref<CarController> car = vehicle.GetComponent<CarController>()) {
            car->canControl = value;
            car->StartEngineInstantly();
        }
    }

    // Arguments left out are let go: Hold(1) after a bend also centres the steering and releases
    // the handbrake.
    static void Hold(float drive, float steer = 0, bool handbrake = false) {
        Input::HoldAxis("Vertical", drive);
        Input::HoldAxis("Horizontal", steer);
        Input::SendKey(Key::Space, handbrake);
    }
};

}  // namespace halvex
