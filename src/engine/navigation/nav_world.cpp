/*
 * Runs a Detour crowd and its searches over a built mesh that may be shared. A member is added at
 * the nearest point of the mesh and known by its slot from then on. The other methods use that
 * slot unchecked, so it must be one that `Add` returned and not -1. Steering only sets a member's
 * target and top speed.
 */
#include "engine/navigation/nav_world.h"

#include <algorithm>

namespace halvex {
namespace {

constexpr int kMostMembers = 64;
constexpr float kLargestRadius = 1;
constexpr float kReach = 4;  ///< Metres within which a place off the mesh finds it.

Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

NavWorld::NavWorld(std::shared_ptr<dtNavMesh> built) : mesh(std::move(built)) {
    constexpr int kSearchNodes = 256;
    query.init(mesh.get(), kSearchNodes);
    crowd.init(kMostMembers, kLargestRadius, mesh.get());

    // Fewer trial velocities than Detour's default: they steer as well in open streets, at a third of the cost.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<Vec3> NavWorld::Nearest(const Vec3& position, float maxDistance) const {
    const Vec3 extents(maxDistance);
    dtPolyRef polygon = 0;
    Vec3 nearest = kZero;
    query.findNearestPoly(&position.x, &extents.x, &filter, &polygon, &nearest.x);
    // Detour searches a box, whose corners lie farther off than its half-width: for 4 m, almost 7
    // m. The distance is therefore checked again. `polygon` stays 0 when nothing was found.
    if (polygon == 0 || Distance(nearest, position) > maxDistance) return std::nullopt;
    return nearest;
}

int NavWorld::Add(const Vec3& position, float radius) {
    const std::optional<Vec3> start = Nearest(position, kReach);
    // -1 means no slot. `addAgent` returns it too, when all 64 are taken.
    if (!start) return -1;
    dtCrowdAgentParams params{};
    // The crowd was set up for radii up to this one, so a larger agent is treated as having it.
    params.radius = glm::min(radius, kLargestRadius);
    params.height = 2;
    params.maxAcceleration = 30;
    params.collisionQueryRange = 3;
    params.pathOptimizationRange = 15;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return crowd.addAgent(&start->x, &params);
}

bool NavWorld::Slide(int slot, const Vec3& position) {
    dtCrowdAgent& member = *crowd.getEditableAgent(slot);
    member.corridor.movePosition(&position.x, &query, &filter);
    // The crowd keeps its own copy of the position, which must follow the corridor or the two
    // would disagree.
    std::copy_n(member.corridor.getPos(), 3, member.npos);
    return Distance(ToVec3(member.npos), position) < kReach;
}

void NavWorld::Steer(int slot, const std::optional<Vec3>& destination, float speed) {
    dtCrowdAgent& member = *crowd.getEditableAgent(slot);
    member.params.maxSpeed = speed;
    if (!destination) {
        // Without a destination a member does not dodge others.
        member.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
        crowd.resetMoveTarget(slot);
        return;
    }
    member.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;

    const Vec3 extents(kReach);
    dtPolyRef polygon = 0;
    Vec3 target = kZero;
    query.findNearestPoly(&destination->x, &extents.x, &filter, &polygon, &target.x);
    // No mesh near the destination: the member keeps the target that it had.
    if (polygon == 0) return;

    // A search is left to finish, and a new one begins only when the path's end cannot be dragged along instead.
    const bool settled = member.targetState == DT_CROWDAGENT_TARGET_VALID;
    if (settled) {
        // A shift under 5 cm is ignored. Otherwise the path's end is dragged along, and accepted
        // when it lands within 25 cm of the target. If it does not, as round a corner, the old
        // target serves until the new one is a metre away, and then a search begins.
        if (Distance(ToVec3(member.targetPos), target) < 0.05f) return;
        member.corridor.moveTargetPosition(&target.x, &query, &filter);
        if (Distance(ToVec3(member.corridor.getTarget()), target) < 0.25f) {
            member.targetRef = member.corridor.getLastPoly();
            std::copy_n(&target.x, 3, member.targetPos);
            return;
        }
        if (Distance(ToVec3(member.targetPos), target) < 1) return;
    }
    if (settled || member.targetState == DT_CROWDAGENT_TARGET_NONE ||
        member.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        crowd.requestMoveTarget(slot, polygon, &target.x);
    }
}

Vec3 NavWorld::Position(int slot) {
    return ToVec3(crowd.getAgent(slot)->npos);
}

Vec3 NavWorld::Heading(int slot) {
    const dtCrowdAgent& member = *crowd.getAgent(slot);
    // The velocity chosen after avoidance counts twice as much as the one wanted along the path:
    // (3, 0, 0) wanted and (0, 0, 3) chosen give the direction of (3, 0, 6).
    return Normalized(ToVec3(member.dvel) + ToVec3(member.nvel) * 2.0f);
}

float NavWorld::DistanceTo(int slot, const Vec3& destination) {
    const dtCrowdAgent& member = *crowd.getAgent(slot);
    Vec3 from = ToVec3(member.npos);
    float distance = 0;
    // Only the next few corners are known; beyond them the rest counts as straight.
    for (int i = 0; member.targetState == DT_CROWDAGENT_TARGET_VALID && i < member.ncorners; ++i) {
        const Vec3 corner = ToVec3(&member.cornerVerts[i * 3]);
        distance += Distance(from, corner);
        from = corner;
    }
    // From the origin, with corners at (4, 0, 0) and (4, 0, 3) and a destination of (4, 0, 8),
    // this is 4 + 3 + 5 = 12. Without a valid path it is the flat straight line alone.
    return distance + Length(Flat(destination - from));
}

}  // namespace halvex
