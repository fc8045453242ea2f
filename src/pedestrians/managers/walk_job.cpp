#include "pedestrians/managers/walk_job.h"

#include <algorithm>

namespace halvex::Tarnel::PedestrianSystem::Internal {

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
    // Both arguments grow with the length of either vector, so neither needs normalising. This runs for every walker
    // at every step, and a walker turns by a degree or more at a time, so the quick angle serves: it is the library's
    // to a thousandth of a degree, and spares about 4 % of the crowd's frame.
    return QuickAtan2(glm::dot(glm::cross(dir1, dir2), normal), glm::dot(dir1, dir2)) * kRadToDeg;
}

void WalkJob::RemovePedestrian(int index) const {
    ReadyToRemove[index] = std::ranges::none_of(CameraPositions, [&](const Vec3& camera) {
        return SquaredLength(camera - AllBotsPosition[index]) < DistanceToRemove;
    });
}

void WalkJob::Execute(int index) const {
    ChangeWaypoint(index);
    LookAtTargetFunction(index, TargetWaypointPosition[index]);
    RemovePedestrian(index);
}

// A flag is a byte, which could be any part of the job as far as the compiler knows, so each write would have it read
// the places of all the arrays again. A copy that nothing else can reach spares that, once the steps are inlined.
[[gnu::flatten]] void WalkJob::Execute(int begin, int end) const {
    const WalkJob job = *this;
    for (int index = begin; index < end; ++index) job.Execute(index);
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
