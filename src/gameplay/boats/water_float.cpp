/*
 * Floats a body by sampling the water at its float points in each physics step. SampleWater has to
 * run first, since the normal, the rise and the choice between buoyancy and gravity all come from
 * its results; Buoy then moves and pushes the body, and Tilt turns it.
 */
#include "gameplay/boats/water_float.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "kits/water/water_physics.h"

namespace halvex {
namespace {

constexpr float kRiddenShare = 0.9f;  ///< Of the water's rise and fall, which a sunken body follows at once.
constexpr float kTiltSeconds = 0.2f;

}  // namespace

void WaterFloat::OnCreate() {
    Waves = Scenes::FindFirst<halvex::Waves>();
    Body = GetComponent<Rigidbody>();
    // Buoy adds gravity itself, scaled by the distance to the water line.
    Body->useGravity = false;
    for (const Ref<SceneObject>& point : FloatPoints) WaterLinePoints.push_back(point->Position());
    centerOffset = WaterPhysics::Mean(WaterLinePoints) - Object().Position();
}

void WaterFloat::OnPhysicsStep() {
    // Kept before SampleWater overwrites it, to get the rise since the last step.
    const float lastWaterLine = WaterLine;
    const bool wet = SampleWater();
    TargetUp = WaterPhysics::BestFitNormal(WaterLinePoints);
    Buoy(WaterLine - lastWaterLine);
    if (wet) Tilt();
}

bool WaterFloat::SampleWater() {
    bool wet = false;
    WaterLinePoints.clear();
    for (const Ref<SceneObject>& floatPoint : FloatPoints) {
        const Vec3 point = floatPoint->Position();
        const float height = Waves->GetHeight(point);
        WaterLinePoints.emplace_back(point.x, height, point.z);
        // One point under water is enough to let the body tilt; with none, it keeps its rotation.
        wet = wet || height > point.y;
    }
    WaterLine = WaterPhysics::Mean(WaterLinePoints).y;
    return wet;
}

void WaterFloat::Buoy(float rise) {
    const bool sunken = WaterLine > Center().y;
    const Vec3 position = Object().Position();
    Body->drag = sunken ? WaterDrag : AirDrag;
    Vec3 force = Physics::kGravity;
    if (sunken && AttachToSurface) {
        // Takes the offset off so that the centre, not the object's origin, lands on the water
        // line.
        Object().SetPosition({position.x, WaterLine - centerOffset.y, position.z});
    } else if (sunken) {
        force = AffectDirection ? TargetUp * -Physics::kGravity.y : -Physics::kGravity;
        Object().SetPosition(position + Object().Up() * (kRiddenShare * rise));
    }
    // Fades near the line: 0.25 m away gives a quarter of the force, 1 m or more all of it.
    Body->AddForce(force * std::min(std::abs(WaterLine - Center().y), 1.0f));
}

void WaterFloat::Tilt() {
    const Vec3 up = Object().Up();
    // The damping carries its rate of change from step to step in smoothVectorRotation.
    TargetUp = SmoothDamp(up, TargetUp, smoothVectorRotation, kTiltSeconds, Time::Delta());
    Object().SetRotation(FromToRotation(up, TargetUp) * Object().Rotation());
}

}  // namespace halvex
