#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "pedestrians/pedestrian_pool.h"
#include "pedestrians/pedestrian_system_options.h"

namespace halvex::Tarnel::PedestrianSystem {

/// What the two start-up components share. `PedestrianSystemOptions` tells what the values mean.
class PedestrianSystemSettings : public Component {
public:
    int _nrOfPedestrians = 1;  ///< The number of slots.
    PedestrianPool _pedestrianPool;
    float _minDistanceToAdd = -1;
    float _distanceToRemove = -1;
    int _initialActivePedestrians = -1;
    bool _useWaypointPriority = false;
    int _defaultPathLength = 2;
    Area _disableWaypointsArea;

protected:
    PedestrianSystemOptions MakeOptions() const;
};

/// Starts the simulation with its scene, around one camera.
class PedestrianSystemComponent : public PedestrianSystemSettings {
public:
    Ref<SceneObject> _player;

private:
    void OnStart() override;
};

/// Starts the simulation with its scene, around several cameras.
class PedestrianSystemComponentMultiplayer : public PedestrianSystemSettings {
public:
    std::vector<Ref<SceneObject>> _players;

private:
    void OnStart() override;
};

}  // namespace halvex::Tarnel::PedestrianSystem
