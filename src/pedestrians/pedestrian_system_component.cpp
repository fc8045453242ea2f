/*
 * Starts the simulation from values set on a scene component. On start, each of the two components
 * packs the shared settings into options and hands them to `API::Initialize` with its own camera
 * or list of cameras.
 */
#include "pedestrians/pedestrian_system_component.h"

#include "pedestrians/api.h"

namespace halvex::Tarnel::PedestrianSystem {

// `ActiveSquaresLevel`, the behaviour list and the spawn selector are not set here and keep their
// defaults.
PedestrianSystemOptions PedestrianSystemSettings::MakeOptions() const {
    PedestrianSystemOptions options;
    options.DisableWaypointsArea = _disableWaypointsArea;
    options.DistanceToRemove = _distanceToRemove;
    options.InitialDensity = _initialActivePedestrians;
    options.MinDistanceToAdd = _minDistanceToAdd;
    options.UseWaypointPriority = _useWaypointPriority;
    options.DefaultPathLength = _defaultPathLength;
    return options;
}

void PedestrianSystemComponent::OnStart() {
    PedestrianSystemOptions options = MakeOptions();
    API::Initialize(_player, _nrOfPedestrians, _pedestrianPool, options);
}

void PedestrianSystemComponentMultiplayer::OnStart() {
    PedestrianSystemOptions options = MakeOptions();
    API::Initialize(_players, _nrOfPedestrians, _pedestrianPool, options);
}

}  // namespace halvex::Tarnel::PedestrianSystem
