#pragma once

#include "engine/scene/scene_object.h"

namespace halvex {

/// The fourteen boards that carry native ads, and the manager that switches them.
void AddAdBoards(SceneObject& parent);

}  // namespace halvex
