/*
 * Registers a joint with the shared Dynamics while it is enabled, and withdraws it afterwards.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation/dynamics.h"

namespace halvex {

using namespace simulation;

void Joint::OnEnable() {
    Dynamics::Get().Add(*this);
}

void Joint::OnDisable() {
    Dynamics::Get().Remove(*this);
}

}  // namespace halvex
