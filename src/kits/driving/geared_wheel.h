#pragma once

#include "engine/scene/component.h"
#include "kits/driving/wheeled_vehicle.h"

namespace halvex {

/// An unseen wheel that a vehicle turns through a reduction gear. Its world pitch tells how far the vehicle has rolled,
/// whatever the slope.
class GearedWheel : public Component {
public:
    Ref<WheeledVehicle> vehicle;
    float degreesPerMetre = 1;
    float period = 90;  ///< Degrees after which it starts again from 0. No pitch beyond 90 can be read back.

private:
    void OnUpdate() override {
        pitch += vehicle->Speed() * degreesPerMetre * Time::Delta();
        pitch -= period * std::floor(pitch / period);
        Object().SetRotation(Euler(pitch, 0, 0));
    }

    float pitch = 0;
};

}  // namespace halvex
