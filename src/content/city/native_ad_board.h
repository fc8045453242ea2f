#pragma once

#include "engine/scene/scene_object.h"

namespace halvex {

/// Makes a board fetch a native ad when the player comes near, and show it 3 cm before `faceCentre` (in the board's
/// space), `size` metres large, to be seen from the board's +z side. Until then the board's own face shows.
void AddNativeAd(SceneObject& board, const Vec3& faceCentre, const Vec2& size);

}  // namespace halvex
