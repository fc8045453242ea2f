/*
 * Moving and glowing details of vehicles, each set afresh every frame from an input, a wheel or
 * the car being driven.
 */
#include "gameplay/vehicles/vehicle_parts.h"

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "kits/car/car_scene_manager.h"

namespace halvex {

void TankRotator::OnUpdate() {
    constexpr float kScrollPerDegree = 0.01f;

    horizontalValue = Input::TouchAxis(kTurretAxis);
    // Adds to the present rotation, so an axis value of 0.5 turns the turret half a degree each
    // frame, however long the frame is.
    rotator->SetLocalRotation(rotator->LocalRotation() * Yaw(horizontalValue));

    // The small road wheels turn a radian for each degree of the source.
    const float pitch = wheelModelSource->EulerAngles().x;
    // A source pitch of 10 gives 10 radians, about 573 degrees. It is set outright, not added, so
    // no error builds up.
    for (const Ref<SceneObject>& wheel : wheelModels) wheel->SetLocalRotation(AngleAxis(pitch * kRadToDeg, kRight));
    bodyRenderer->SharedMaterialAt().SetTextureOffset("_MainTex", {0, pitch * kScrollPerDegree});
}

void CameraConfig::OnUpdate() {
    const Ref<CarController> driven = CarSceneManager::activePlayerVehicle;
    // The frame that finds the camera only stores it; the settings follow from the next one.
    if (!carCamera) {
        carCamera = CarSceneManager::activePlayerCamera;
    } else if (driven && &driven->Object() == &Object()) {
        carCamera->offset = {0, TPSHeight, TPSDistance};
        carCamera->pitch = angle;
    }
}

void BrakeLight::OnCreate() {
    carController = GetComponent<CarController>();
}

void BrakeLight::OnUpdate() {
    if (!carController) return;
    const bool braking = carController->BrakeInput() > 0;
    renderer->MaterialAt(materialIndex).SetKeyword("_EMISSION", braking);
    for (const Ref<SceneObject>& flare : flares) flare->SetActive(braking);
}

}  // namespace halvex
