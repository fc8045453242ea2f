#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Moves a boat through its transform, by so much a frame.
class BoatControllerScript final : public Component {
public:
    Vec3 COM = kZero;             ///< The body's centre of mass.
    float speed = 1;              ///< Metres a frame at full stick.
    float steerSpeed = 1;         ///< Degrees a frame at full stick and full speed.
    float movementThresold = 10;  ///< Seconds over which both follow the stick.

private:
    void OnUpdate() override;
    void Balance();

    Ref<SceneObject> m_COM;  ///< Marks the centre of mass.
    float verticalInput = 0;
    float movementFactor = 0;
    float horizontalInput = 0;
    float steerFactor = 0;
};

}  // namespace halvex
