/*
 * Gives a pedestrian its standard set of behaviours, built anew on each call.
 */
#pragma once

#include "pedestrians/behaviours/pedestrian_behaviour.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

class DefaultBehaviours : public IBehaviourList {
public:
    Behaviours GetBehaviours() override;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
