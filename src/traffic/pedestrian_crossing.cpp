/*
 * Links a junction's lights to the pedestrian simulation. The first update that finds the
 * simulation running registers this crossing at its stop waypoints, and the component then
 * switches itself off. After that it works only through calls from the junction and the
 * simulation.
 */
#include "traffic/pedestrian_crossing.h"

#include <algorithm>

#include "pedestrians/events.h"
#include "pedestrians/managers/pedestrian_manager.h"
#include "pedestrians/managers/pedestrian_waypoint_manager.h"
#include "pedestrians/pedestrian.h"

namespace halvex {

using namespace Tarnel::PedestrianSystem;

// The pedestrians may start after the lights do.
void PedestrianCrossing::OnUpdate() {
    if (!API::IsInitialized()) return;
    Internal::PedestrianManager::Instance()->PedestrianWaypointsDataHandler()->SetIntersection(stopWaypoints, this);
    attached = true;
    // Passes on the state that `SetWalk` has merely stored until now.
    Announce();
    SetEnabled(false);
}

void PedestrianCrossing::SetWalk(bool value) {
    if (std::exchange(walk, value) != value && attached) Announce();
}

void PedestrianCrossing::Announce() const {
    for (const int waypoint : stopWaypoints) Events::TriggerStopStateChangedEvent(waypoint, !walk);
}

// Somebody who has turned to fight is hidden without the simulation's knowing.
bool PedestrianCrossing::IsOccupied() const {
    return std::ranges::any_of(crossers, [](int slot) { return API::GetPedestrian(slot)->Object().IsActive(); });
}

void PedestrianCrossing::PedestrianPassed(int agentIndex) {
    // Taking the slot off first ends a finished crossing, and keeps a slot from being listed or
    // subscribed twice.
    Forget(agentIndex);
    if (!Internal::PedestrianManager::Instance()->WaypointManager()->GetNextWaypointCrossingState(agentIndex)) return;
    crossers.push_back(agentIndex);
    // Somebody removed halfway passes no further waypoint, so the slot has to be dropped here.
    Events::OnPedestrianRemoved.SubscribeTo<&PedestrianCrossing::Forget>(agentIndex, this);
}

void PedestrianCrossing::Forget(int pedestrianIndex) {
    std::erase(crossers, pedestrianIndex);
    Events::OnPedestrianRemoved.UnsubscribeFrom(pedestrianIndex, this);
}

}  // namespace halvex
