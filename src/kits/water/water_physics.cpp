/*
 * Gives floating things a capped push towards a velocity, and fits a plane to points for its
 * upward normal.
 */
#include "kits/water/water_physics.h"

#include <algorithm>

namespace halvex::WaterPhysics {

void ApplyForceToReachVelocity(Rigidbody& body, const Vec3& velocity, float force, ForceMode mode) {
    Vec3 needed = velocity - body.Velocity();
    // Mass turns the missing velocity into an impulse, the step length turns it into a rate: 3
    // kilograms short of 2 metres a second need an impulse of 6.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) needed *= body.mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) needed /= Clock::kPhysicsStep;
    body.AddForce(ClampLength(needed, std::max(force, 0.0f)), mode);
}

Vec3 Mean(std::span<const Vec3> points) {
    Vec3 sum = kZero;
    for (const Vec3& point : points) sum += point;
    return points.empty() ? kZero : sum / static_cast<float>(points.size());
}

// Least squares of the height over x and z, since water is never a wall.
Vec3 BestFitNormal(std::span<const Vec3> points) {
    if (points.size() < 3) return kUp;
    const Vec3 mean = Mean(points);
    Vec3 withX = kZero;
    Vec3 withZ = kZero;
    for (const Vec3& point : points) {
        const Vec3 offset = point - mean;
        withX += offset * offset.x;
        withZ += offset * offset.z;
    }
    const Vec3 normal = glm::cross(withZ, withX);
    // `normal.y` is the determinant of the fit, which falls to zero when the points line up or
    // coincide seen from above. Comparing it with the product makes the test independent of scale.
    const bool inLine = normal.y <= 1e-4f * withX.x * withZ.z;
    return inLine ? kUp : glm::normalize(normal / normal.y);
}

}  // namespace halvex::WaterPhysics
