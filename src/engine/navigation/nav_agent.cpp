/*
 * Lists agents and obstacles with `Navigation` while they are enabled, and answers an agent's
 * questions from the crowd when it has a slot there. A negative slot means that it has none, and
 * then its own position and a straight line stand in.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_world.h"
#include "engine/navigation/navigation.h"

namespace halvex {

float NavMeshAgent::RemainingDistance() const {
    if (!destination) return 0;
    return slot < 0 ? Distance(NextPosition(), *destination)
                    : Navigation::Get().Built()->DistanceTo(slot, *destination);
}

void NavMeshAgent::SetNextPosition(const Vec3& position) {
    nextPosition = position;
    if (slot < 0) return;
    NavWorld& world = *Navigation::Get().Built();
    if (world.Slide(slot, position)) {
        nextPosition = world.Position(slot);
    } else {
        // The agent ended too far from the place asked for, so it leaves the crowd and
        // `nextPosition` stays as asked.
        Navigation::Get().Leave(slot);
    }
}

void NavMeshAgent::OnEnable() {
    nextPosition = Object().Position();
    destination.reset();
    isStopped = false;
    Navigation::Get().agents.emplace_back(this);
}

void NavMeshAgent::OnDisable() {
    Navigation::Get().Leave(slot);
    std::erase(Navigation::Get().agents, this);
}

void NavMeshObstacle::OnEnable() {
    Navigation::Get().obstacles.emplace_back(this);
}

void NavMeshObstacle::OnDisable() {
    Navigation::Get().Leave(slot);
    std::erase(Navigation::Get().obstacles, this);
}

}  // namespace halvex
