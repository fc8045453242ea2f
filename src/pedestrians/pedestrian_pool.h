#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace halvex::Tarnel::PedestrianSystem {

/// One kind of character in the pool.
struct PedestrianType {
    Template _pedestrianTemplate;   ///< Its top object carries `Pedestrian` and an animator.
    int _percent = 1;               ///< Its share of the pedestrians beyond the first of each kind.
    bool _dontInstantiate = false;  ///< Created excluded: only an explicit request brings one into play.

    const Template& PedestrianTemplate() const { return _pedestrianTemplate; }
    int Percent() const { return _percent; }
    bool DontInstantiate() const { return _dontInstantiate; }
};

/// The characters that the simulation's slots are filled with.
struct PedestrianPool {
    std::vector<PedestrianType> _pedestrians = std::vector<PedestrianType>(1);

    const std::vector<PedestrianType>& Pedestrians() const { return _pedestrians; }
};

}  // namespace halvex::Tarnel::PedestrianSystem
