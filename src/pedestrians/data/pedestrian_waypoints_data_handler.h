/*
 * Gives indexed access to the waypoints held by a `PedestrianWaypointsData` component, without
 * keeping a copy of them. Nearly everything goes through `GetWaypoint`, whose checked lookup also
 * turns away negative indices. Getters that return references point into the component's storage,
 * whereas the `WithConditions` queries build new vectors. A change made through a setter is
 * therefore seen at once by everything that reads the same component.
 */
#pragma once

#include <span>
#include <vector>

#include "pedestrians/data/pedestrian_waypoints_data.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Reads and switches the waypoints of a valid `PedestrianWaypointsData`. An index from outside goes through
/// `IsWaypointIndexValid` first; the other operations throw for a bad one.
class PedestrianWaypointsDataHandler final : public Tracked, public Urban::IPedestrianWaypointsDataHandler {
public:
    explicit PedestrianWaypointsDataHandler(Ref<PedestrianWaypointsData> data) : _data(data) {}

    // Throws as well when the component has not been given its waypoints yet.
    int Count() const { return static_cast<int>(_data->AllPedestrianWaypoints().size()); }
    /// Logs why not.
    bool IsWaypointIndexValid(int index) const;
    // Constant for the handler but not for the waypoint: the reference can be written to, and the
    // setters below rely on that. It is good until the component's waypoints are replaced. A
    // negative index becomes a huge unsigned one, so `at` throws for it too.
    PedestrianWaypoint& GetWaypoint(int index) const { return _data->AllPedestrianWaypoints().at(index); }
    // For an index that may be wrong: it logs and returns null where `GetWaypoint` would throw.
    PedestrianWaypoint* GetWaypointWithValidation(int index) const;

    const Vec3& GetPosition(int index) const { return GetWaypoint(index).Position(); }
    float GetLaneWidth(int index) const { return GetWaypoint(index).LaneWidth(); }
    const Vec3& GetLeftDirection(int index) const { return GetWaypoint(index).LeftDirection(); }
    const std::string& GetName(int index) const { return GetWaypoint(index).Name(); }
    const std::string& GetEventData(int index) const { return GetWaypoint(index).EventData(); }
    const std::vector<PedestrianTypes>& GetAllowedPedestrians(int index) const;

    // The links as they are stored, including those to disabled waypoints or to ones closed to a
    // type. Use the queries with conditions to choose where somebody walks.
    const std::vector<int>& GetNeighbors(int index) const { return GetWaypoint(index).Neighbors(); }
    const std::vector<int>& GetPrevs(int index) const { return GetWaypoint(index).Prev(); }
    bool HasNeighbors(int index) const { return !GetNeighbors(index).empty(); }
    bool HasPrev(int index) const { return !GetPrevs(index).empty(); }
    // Only those that allow the type and are not disabled.
    std::vector<int> GetNeighborsWithConditions(int index, PedestrianTypes type) const;
    // Empty both when there are no links and when every link is closed, so `HasPrev` may be true
    // while this finds nothing.
    std::vector<int> GetPrevsWithConditions(int index, PedestrianTypes type) const;
    /// Where one may go next: back to a previous waypoint, or on to a neighbour.
    std::vector<int> GetPossibleWaypoints(int index, PedestrianTypes type) const;

    bool IsStop(int index) const { return GetWaypoint(index).Stop(); }
    bool IsCrossing(int index) const { return GetWaypoint(index).Crossing(); }
    bool IsTriggerEvent(int index) const { return GetWaypoint(index).TriggerEvent(); }
    bool IsTemporaryDisabled(int index) const { return GetWaypoint(index).TemporaryDisabled(); }
    Ref<Urban::IIntersection> GetAssociatedIntersection(int index) const;
    // False for a waypoint to which no intersection has been assigned, because its reference
    // starts out empty.
    bool HasIntersection(int index) const { return static_cast<bool>(GetAssociatedIntersection(index)); }

    // Sets the flag and raises no event, so handlers of `OnStopStateChanged` do not hear of a
    // change made directly here.
    void SetStopValue(int index, bool newValue) { GetWaypoint(index).SetStop(newValue); }
    void SetTemperaryDisabledValue(int index, bool value) { GetWaypoint(index).SetTemporaryDisabled(value); }
    void SetTemperaryDisabledValue(std::span<const int> indices, bool value);
    void SetIntersection(int index, Ref<Urban::IIntersection> intersection);
    void SetIntersection(std::span<const int> indices, Ref<Urban::IIntersection> intersection) override;

private:
    // Keeps the order of `links`, and throws if one of them is not a valid index.
    void AppendOpen(std::vector<int>& open, const std::vector<int>& links, PedestrianTypes type) const;

    Ref<PedestrianWaypointsData> _data;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
