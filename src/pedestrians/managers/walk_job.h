#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// The arithmetic of one physics step for every slot. It runs on worker threads: a slot reads the shared inputs and
/// writes nothing but its own entries, which is also why the flags are whole bytes.
struct WalkJob {
    static constexpr float _minWaypointDistance = 1;  ///< Metres within which a target counts as reached.

    std::span<const Vec3> TargetWaypointPosition;
    std::span<const Vec3> AllBotsPosition;
    std::span<const Vec3> ForwardDirection;
    std::span<const Vec3> CameraPositions;
    Vec3 WorldUp = kUp;
    float DistanceToRemove = 0;             ///< Squared.
    std::span<float> CurrentAngle;          ///< The smoothed turn towards the target, in degrees.
    std::span<std::uint8_t> NeedsWaypoint;  ///< Set when the target is reached, and never cleared here.
    std::span<std::uint8_t> ReadyToRemove;  ///< Whether the slot is far from every camera.

    void Execute(int index) const;
    /// `Execute` of each slot from `begin` to `end`.
    void Execute(int begin, int end) const;

    /// From -180 to 180, and 0 when `dir1` is zero.
    static float SignedAngle(const Vec3& dir1, const Vec3& dir2, const Vec3& normal);

private:
    void ChangeWaypoint(int index) const;
    void LookAtTargetFunction(int index, const Vec3& target) const;
    void RemovePedestrian(int index) const;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
