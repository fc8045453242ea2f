#pragma once

#include "pedestrians/pedestrian_system_component.h"

namespace halvex {

/// Tells the pedestrians what the game's layers are.
void RegisterPedestrianLayers();

/// "Walker": a passer-by in the dress of that number, who can fall and who fights back.
Template WalkerTemplate(int dress);
/// Every dress, in equal shares.
Tarnel::PedestrianSystem::PedestrianPool WalkerPool();

/// The people round whichever camera is in use, on the scene's walkways. A mode without them deactivates the returned
/// component's object before the first frame.
Tarnel::PedestrianSystem::PedestrianSystemComponent& AddPedestrians();

}  // namespace halvex
