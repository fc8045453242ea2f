/*
 * Runs the behaviour of each slot and keeps its path supplied with targets. When a target is
 * reached, the path is first extended by random picks, then a crossing that begins there is
 * announced, and only then is the target dropped. Paths given from outside are walked but not
 * extended. The targets and flags are read and changed through the waypoint manager, so little
 * state is held here.
 */
#include "pedestrians/managers/pedestrian_ai.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "engine/core/random.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

// The list of pedestrians is copied, so `allPedestrians` must already hold every slot at this
// point. The other objects are kept by reference and have to outlive this one.
PedestrianAI::PedestrianAI(PedestrianWaypointManager& waypointManager,
                           const PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler,
                           const AllPedestrians& allPedestrians, int defaultPathLength)
    : _activePedestrians(allPedestrians.GetAllPedestrians()),
      _waypointManager(waypointManager),
      _pedestrianWaypointsDataHandler(pedestrianWaypointsDataHandler),
      _allPedestrians(allPedestrians),
      _defaultPathLength(defaultPathLength) {}

// Each pedestrian is reached through its lifetime and three objects that lie apart, so in a crowd too large for the
// caches each is fetched a few slots ahead of its use. A smaller one would only pay the instructions.
void PedestrianAI::UpdatePedestrians(std::span<const float> turnAngle) const {
    constexpr std::size_t kFetchedFrom = 2048;  ///< Slots.
    constexpr std::size_t kLookAhead = 4;       ///< Slots.
    const std::size_t count = _activePedestrians.size();
    // Answers null past the end as well as for a pedestrian that is gone, so the last slots need
    // no loop of their own.
    const auto at = [&](std::size_t slot) { return slot < count ? _activePedestrians[slot].Get() : nullptr; };
    const auto fetchAhead = [&](std::size_t slot) {
        // Each stage reads what an earlier one fetched, so the distances shrink. At slot 100 these
        // are the lifetime of 116, the behaviour pointer of 112, the behaviour of 108, its driver
        // at 104 and its animator at 102.
        if (slot + 4 * kLookAhead < count) _activePedestrians[slot + 4 * kLookAhead].GetLifetime().Prefetch();
        if (const Pedestrian* latest = at(slot + 3 * kLookAhead)) Prefetch(latest->CurrentBehaviour);
        if (const Pedestrian* later = at(slot + 2 * kLookAhead); later && later->CurrentBehaviour) {
            Prefetch(*later->CurrentBehaviour);
        }
        if (const Pedestrian* soon = at(slot + kLookAhead); soon && soon->CurrentBehaviour) {
            soon->CurrentBehaviour->PrefetchDriver();
        }
        if (const Pedestrian* next = at(slot + kLookAhead / 2); next && next->CurrentBehaviour) {
            next->CurrentBehaviour->PrefetchAnimator();
        }
    };
    const bool fetch = count >= kFetchedFrom;
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (fetch) fetchAhead(slot);
        // `turnAngle` must have an entry for every slot, as the index is not checked. A pedestrian
        // that is gone is passed over without shifting the angles of the others.
        if (Pedestrian* pedestrian = _activePedestrians[slot].Get()) pedestrian->ExecuteBehaviour(turnAngle[slot]);
    }
}

void PedestrianAI::RequestWaypoint(int pedestrianIndex, bool forceSkip) {
    // On a graph where every turn is sharp, such as a triangle, there would be no end to the skipping.
    constexpr int kMostSkips = 8;
    if (!_waypointManager.IsPedestrianIndexValid(pedestrianIndex) || !PassTarget(pedestrianIndex, forceSkip)) return;
    // Skipping forces its way past crossings, so it does not stop to wait for a second request.
    // One request passes nine targets at most: the one reached and eight skipped.
    for (int skips = 0; skips < kMostSkips && IsSharpTurnAhead(pedestrianIndex); ++skips) {
        if (!PassTarget(pedestrianIndex, true)) return;
    }
}

bool PedestrianAI::PassTarget(int slot, bool forceSkip) {
    // A held slot keeps its target, even when `forceSkip` is set.
    if (_waypointManager.CannotPass(slot)) return false;
    if (_waypointManager.GetPathLength(slot) == 0) {
        if (_waypointManager.HasCustomPath(slot)) return false;
        // An empty path is started again from the waypoint passed last, which gives `ExtendPath`
        // something to build on. The length is checked again because that waypoint may not have
        // been added. A path from outside is simply over when it is empty.
        _waypointManager.AddWaypointToPath(slot, _waypointManager.GetPreviousWaypointIndexFromPath(slot));
        if (_waypointManager.GetPathLength(slot) == 0) return false;
    }

    const int current = _waypointManager.GetCurrentWaypointIndexFromPath(slot);
    if (!PedestrianWaypointManager::IsJustPosition(current)) {
        // Extending comes before the crossing check, which asks about the waypoint after the
        // current one. Free positions skip both steps, having no place in the waypoint graph.
        if (!_waypointManager.HasCustomPath(slot)) ExtendPath(slot);
        if (AnnounceCrossing(slot, current) && !forceSkip) return false;
    }
    _waypointManager.ChangeWaypoint(slot);
    return true;
}

void PedestrianAI::ExtendPath(int slot) {
    const PedestrianTypes type = _allPedestrians.GetPedestrianType(slot);
    // The current target is not counted as one ahead. With a default length of 3 the path grows to
    // 4, and 3 remain once the current one is passed.
    while (_waypointManager.GetPathLength(slot) <= _defaultPathLength) {
        const int last = _waypointManager.GetLastWaypointIndexFromPath(slot);
        // A path that ends in a free position cannot be continued, since there is no waypoint to
        // ask for neighbours.
        const int next = last >= 0 ? GetNewWaypointIndex(last, slot, type) : INVALID_WAYPOINT_INDEX;
        if (next == INVALID_WAYPOINT_INDEX) return;
        _waypointManager.AddWaypointToPath(slot, next);
    }
}

int PedestrianAI::GetNewWaypointIndex(int currentWaypointIndex, int pedestrianIndex,
                                      PedestrianTypes pedestrianType) const {
    std::vector<int> candidates =
        _pedestrianWaypointsDataHandler.GetPossibleWaypoints(currentWaypointIndex, pedestrianType);
    if (candidates.empty()) return INVALID_WAYPOINT_INDEX;
    // With A and B as the last two targets and A and C reachable from B, A is struck out and C is
    // picked. Where only A is reachable it stays, so a dead end can be left again. Requiring two
    // candidates also leaves at least one to pick from, provided the list names each once.
    if (candidates.size() >= 2 && _waypointManager.GetPathLength(pedestrianIndex) >= 2) {
        const auto back = std::ranges::find(candidates, _waypointManager.GetSecondToLastWaypointIndex(pedestrianIndex));
        if (back != candidates.end()) candidates.erase(back);
    }
    return Random().Pick(candidates);
}

bool PedestrianAI::AnnounceCrossing(int slot, int current) {
    const Ref<Urban::IIntersection> intersection = _pedestrianWaypointsDataHandler.GetAssociatedIntersection(current);
    if (!intersection || !_waypointManager.GetNextWaypointCrossingState(slot) || _waypointManager.IsCrossing(slot)) {
        return false;
    }
    Events::TriggerStreetCrossingEvent(slot, intersection, current);
    // Without this flag each further request would announce the same crossing and the slot would
    // never pass it. The second request finds it set, gets false from here and moves on.
    _waypointManager.SetCrossingProperty(slot, true);
    return true;
}

bool PedestrianAI::IsSharpTurnAhead(int slot) const {
    // The angle needs a current and a next target. A free position as current target is kept
    // whatever its angle.
    if (_waypointManager.GetPathLength(slot) < 2 || _waypointManager.GetCurrentWaypointIndexFromPath(slot) < 0) {
        return false;
    }
    const Vec3 previous = _waypointManager.GetPreviousWaypointPositionFromPath(slot);
    const Vec3 current = _waypointManager.GetCurrentWaypointPositionFromPath(slot);
    const Vec3 next = _waypointManager.GetNextWaypointPositionFromPath(slot);
    // The angle lies between the leg walked and the leg to come: 0 is straight on and 180 is
    // straight back. From (0,0) over (10,0), a next target at (10,5) gives exactly 90 and is kept,
    // while (8,5) gives about 112 and counts as sharp.
    if (Angle(current - previous, next - current) <= 90) return false;

    // A red kerb must not be skipped, and the end of a dead end is walked to before turning back.
    return !_waypointManager.IsCurrentWaypointAStopWaypoint(slot) &&
           _waypointManager.GetPreviousWaypointIndexFromPath(slot) !=
               _waypointManager.GetNextWaypointIndexFromPath(slot);
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
