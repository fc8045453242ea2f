#pragma once

#include "engine/scene/component.h"
#include "pedestrians/pedestrian_system.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// What the scene's layers mean to pedestrians. It is the resource at `LayerSetupData`.
struct LayerSetup {
    bool Edited = false;
    LayerMask GroundLayers{8};
    LayerMask PedestrianLayers{9};  ///< A spawn point must be free of these and of the player.
    LayerMask BuildingsLayers{10};  ///< Static obstacles, and what hides a spawn point from a camera.
    LayerMask ObstaclesLayers{11};  ///< Obstacles that may move.
    LayerMask PlayerLayers{12};
};

/// The optional parts of the simulation. It sits on the object at `PlayHolder`.
class PedestrianModules : public Component {
public:
    static constexpr std::string_view kTypeName = "Tarnel.PedestrianSystem.Internal.PedestrianModules";

    bool PathFinding() const { return _pathFinding; }
    void SetModules(bool enablePathFinding) { _pathFinding = enablePathFinding; }

private:
    bool _pathFinding = false;
};

/// What an authoring view shows. Play never reads it.
struct PedestrianDebugSettings {
    bool DebugAI = false;
    bool DebugStopWaypoints = false;
    bool DebugWaypoints = false;
    bool DebugDisabledWaypoints = false;
    bool DebugDensity = false;
    bool DebugPathFinding = false;
    bool DebugSpawnWaypoints = false;
    bool DebugPlayModeWaypoints = false;
    bool ShowIndex = false;
    bool ShowPosition = false;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
