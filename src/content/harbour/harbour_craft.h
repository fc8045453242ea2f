#pragma once

#include "engine/scene/scene_object.h"

namespace halvex {

/// The water in the harbour basin and all that floats on it, below one object.
SceneObject& AddHarbourCraft();

}  // namespace halvex
