/*
 * Pushes the body up in each physics step, the harder the deeper it lies.
 */
#include "gameplay/boats/object_float_script.h"

#include "engine/physics/physics.h"

namespace halvex {

void ObjectFloatScript::OnPhysicsStep() {
    // With the defaults, 1 m under gives 1.5, the surface 1, and 2 m above it 0, where the force
    // ends.
    forceFactor = 1 - (Object().Position().y - waterLevel) / floatThreshold;
    if (forceFactor <= 0) return;
    Rigidbody& body = *GetComponent<Rigidbody>();
    floatForce = -Physics::kGravity * body.mass * (forceFactor - body.Velocity().y * waterDensity);
    floatForce.y -= downForce * body.mass;
    body.AddForceAtPosition(floatForce, Object().Position());
}

}  // namespace halvex
