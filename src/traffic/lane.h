#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace halvex {

class Junction;

/// A one-way stretch that cars follow: a street from one junction to the next, or one way through a junction.
class Lane {
public:
    Lane(std::vector<Vec3> points, float speedLimit);

    float speedLimit;        ///< Metres a second.
    std::vector<int> next;   ///< The lanes that it leads to. A way through a junction has one.
    Ref<Junction> junction;  ///< The one that it goes through; empty for a street.
    int entryArm = 0;        ///< Of that junction, clockwise from north.
    int exitArm = 0;

    float Length() const { return distances.back(); }
    /// Beyond either end it carries straight on.
    Vec3 PointAt(float distance) const;
    /// Whether two cars could touch if they took this lane and that one at once, other than by following each other.
    bool Crosses(const Lane& other) const;

private:
    std::vector<Vec3> points;
    std::vector<float> distances;  ///< Of each point from the start.
};

}  // namespace halvex
