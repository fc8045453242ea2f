#pragma once

#include "kits/car/car_camera.h"
#include "kits/car/car_controller.h"

namespace halvex {

/// Which car is the player's, and how it is controlled. The references empty themselves with their scene.
struct CarSceneManager {
    static inline Ref<CarController> activePlayerVehicle;
    static inline Ref<CarCamera> activePlayerCamera;  ///< A `CarCamera` enters itself when it is first active.
    static inline bool touchControl = false;          ///< Cars answer the touch buttons, beside keyboard and stick.
};

}  // namespace halvex
