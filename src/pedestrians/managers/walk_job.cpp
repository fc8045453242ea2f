#include "pedestrians/managers/walk_job.h"

#include <algorithm>

namespace halvex::Tarnel::PedestrianSystem::Internal {

void WalkJob::Execute(int index) const {
    ChangeWaypoint(index);
    LookAtTargetFunction(index, TargetWaypointPosition[index]);
    RemovePedestrian(index);
}

// A target that has been missed narrowly counts too, or the pedestrian would circle it.
void WalkJob::ChangeWaypoint(int index) const {
    const Vec3 direction = TargetWaypointPosition[index] - AllBotsPosition[index];
    const float distance = Length(direction);
    const bool missed = distance < 2 * _minWaypointDistance && glm::dot(direction, ForwardDirection[index]) < 0;
    if (distance < _minWaypointDistance || missed) NeedsWaypoint[index] = true;
}

void WalkJob::LookAtTargetFunction(int index, const Vec3& target) const {
    constexpr float kLargestStep = 5;
    constexpr float kStepsPerGap = 18;
    const float wanted = SignedAngle(Flat(ForwardDirection[index]), Flat(target - AllBotsPosition[index]), WorldUp);
    float& angle = CurrentAngle[index];
    const float gap = std::abs(angle - wanted);
    if (gap < kLargestStep) {
        angle = wanted;
    } else {
        angle -= std::copysign(Clamp(gap / kStepsPerGap, 1, kLargestStep), angle - wanted);
    }
}

float WalkJob::SignedAngle(const Vec3& dir1, const Vec3& dir2, const Vec3& normal) {
    if (dir1 == kZero) return 0;
    // Both arguments grow with the length of either vector, so neither needs normalising.
    return std::atan2(glm::dot(glm::cross(dir1, dir2), normal), glm::dot(dir1, dir2)) * kRadToDeg;
}

void WalkJob::RemovePedestrian(int index) const {
    ReadyToRemove[index] = std::ranges::none_of(CameraPositions, [&](const Vec3& camera) {
        return SquaredLength(camera - AllBotsPosition[index]) < DistanceToRemove;
    });
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
