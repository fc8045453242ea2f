#pragma once

#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// Everything within a distance of a point.
struct Area {
    Vec3 Center = kZero;
    float Radius = 0;

    float SqrRadius() const { return Radius * Radius; }
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
