#pragma once

#include "kits/driving/chase_camera.h"

namespace halvex {

/// The camera that all cars share. `offset` and `pitch` are its third-person offset and pitch.
class CarCamera final : public ChaseCamera {
private:
    void OnCreate() override;
};

}  // namespace halvex
