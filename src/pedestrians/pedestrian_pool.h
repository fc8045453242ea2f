#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace halvex::Tarnel::PedestrianSystem {

/// One kind of character in the pool.
struct PedestrianType {
    Template PedestrianTemplate;   ///< Its top object carries `Pedestrian` and an animator.
    int Percent = 1;               ///< Its share of the pedestrians beyond the first of each kind.
    bool DontInstantiate = false;  ///< Created excluded: only an explicit request brings one into play.
};

/// The characters that the simulation's slots are filled with.
struct PedestrianPool {
    std::vector<PedestrianType> Pedestrians = std::vector<PedestrianType>(1);
};

}  // namespace halvex::Tarnel::PedestrianSystem
