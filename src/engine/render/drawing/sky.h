#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/mesh.h"

namespace halvex {

/// The sky with its sun and clouds, painted on the inside of half a unit sphere. It is drawn from its last triangle to
/// its first, without depth.
SharedMesh PaintSky(const Weather& weather);

}  // namespace halvex
