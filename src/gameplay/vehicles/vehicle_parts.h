#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace halvex {

class CarCamera;
class CarController;
class MeshRenderer;

/// Turns a tank's turret by the touch axis, and its road wheels and tracks with a wheel that the physics turns.
class TankRotator : public Component {
public:
    static constexpr std::string_view kTurretAxis = "Horizontal1";

    Ref<SceneObject> rotator;           ///< The turret.
    Ref<SceneObject> wheelModelSource;  ///< The wheel that the physics turns.
    Ref<MeshRenderer> bodyRenderer;     ///< Its first material is that of the tracks.
    std::vector<Ref<SceneObject>> wheelModels;
    float horizontalValue = 0;  ///< The last turret input, in degrees a frame.

private:
    void OnUpdate() override;
};

/// Sets the shared car camera while the vehicle on its object is the one being driven.
class CameraConfig : public Component {
public:
    Ref<CarCamera> carCamera;  ///< Found at run time when left empty.
    float TPSDistance = 5;     ///< Metres.
    float TPSHeight = 0.5f;    ///< Metres.
    float angle = 0;           ///< Degrees of pitch.

private:
    void OnUpdate() override;
};

/// Lights a car's rear lamps while its driver brakes.
class BrakeLight : public Component {
public:
    Ref<CarController> carController;  ///< Taken from its own object.
    int materialIndex = 0;             ///< The lamps' place among the renderer's parts.
    Ref<MeshRenderer> renderer;
    std::vector<Ref<SceneObject>> flares;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Keeps its object turned as the target is.
class Rotator : public Component {
public:
    Ref<SceneObject> target;

private:
    void OnUpdate() override { Object().SetRotation(target->Rotation()); }
};

}  // namespace halvex
