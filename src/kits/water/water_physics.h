#pragma once

#include <span>

#include "engine/physics/rigidbody.h"

/// Arithmetic for things that float.
namespace halvex::WaterPhysics {

/// Pushes the body towards a velocity, with at most `force` and never past it.
void ApplyForceToReachVelocity(Rigidbody& body, const Vec3& velocity, float force, ForceMode mode = ForceMode::Force);

/// Zero when there are none.
Vec3 Mean(std::span<const Vec3> points);

/// The upper normal of the surface that fits the points best; straight up when they span none.
Vec3 BestFitNormal(std::span<const Vec3> points);

}  // namespace halvex::WaterPhysics
