#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "gameplay/boats/waves.h"

namespace halvex {

/// Floats its body on the scene's first `Waves`, and tilts it with them. Its forces suit a body of about a kilogram.
class WaterFloat final : public Component {
public:
    float AirDrag = 1;                          ///< The body's drag while its centre is above the water line,
    float WaterDrag = 10;                       ///< and while it is below.
    bool AffectDirection = true;                ///< Buoyancy pushes along the water's normal instead of straight up.
    bool AttachToSurface = false;               ///< A sunken body is put on the water line instead of being pushed.
    std::vector<Ref<SceneObject>> FloatPoints;  ///< Where the water is sampled; it takes three to tilt.

    Ref<Rigidbody> Body;
    Ref<halvex::Waves> Waves;
    float WaterLine = 0;  ///< The mean height of the water under the float points at the last step.
    Vec3 TargetUp = kZero;

    Vec3 Center() const { return Object().Position() + centerOffset; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    /// Tells whether any float point is under water.
    bool SampleWater();
    void Buoy(float rise);
    void Tilt();

    std::vector<Vec3> WaterLinePoints;  ///< The float points, at the height of the water.
    Vec3 smoothVectorRotation = kZero;
    Vec3 centerOffset = kZero;
};

}  // namespace halvex
