#pragma once

#include <array>

namespace halvex {

class Junction;

/// Puts up masts with lights for cars and for walkers at the arms that the junction has, clockwise from north.
void AddTrafficLights(Junction& junction, const std::array<bool, 4>& arms);

}  // namespace halvex
