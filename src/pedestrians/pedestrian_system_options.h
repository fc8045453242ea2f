#pragma once

#include <memory>
#include <optional>

#include "pedestrians/delegates.h"
#include "urban/grid/area.h"

namespace halvex::Tarnel::PedestrianSystem {

class IBehaviourList;

struct Area : Urban::Area {};

class PedestrianSystemOptions {
public:
    std::optional<Area> DisableWaypointsArea;  ///< Its waypoints start disabled.
    float MinDistanceToAdd = -1;  ///< Metres within which nobody appears in a camera's sight; negative for 1.5 cells.
    float DistanceToRemove = -1;  ///< Metres beyond which an unseen pedestrian goes; negative for 2.5 cells.
    int ActiveSquaresLevel = 1;   ///< How many rings of cells round the camera's are spawned in.
    int InitialDensity = -1;      ///< How many should be walking; negative for all.
    int DefaultPathLength = 2;    ///< How many waypoints a pedestrian plans ahead.
    bool UseWaypointPriority = false;  ///< Spawn waypoints are picked by their weights.

    /// `DefaultBehaviours`, unless another list has been set.
    IBehaviourList& PedestrianBehaviours();
    void SetPedestrianBehaviours(std::shared_ptr<IBehaviourList> list) { _pedestrianBehaviours = std::move(list); }

    /// The random selector, unless another has been set.
    const PedestrianSpawnWaypointSelector& SpawnWaypointSelector();
    void SetSpawnWaypointSelector(PedestrianSpawnWaypointSelector selector) {
        _spawnWaypointSelector = std::move(selector);
    }

private:
    std::shared_ptr<IBehaviourList> _pedestrianBehaviours;
    PedestrianSpawnWaypointSelector _spawnWaypointSelector;
};

}  // namespace halvex::Tarnel::PedestrianSystem
