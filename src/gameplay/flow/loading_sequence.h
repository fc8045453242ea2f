#pragma once

#include <string>

#include "engine/ui/image.h"

namespace halvex {

/// Shows the loading screen, fills its bar over a second of game time and then loads the scene.
Sequence LoadBehindBar(std::string scene, Ref<SceneObject> loadingPanel, Ref<Image> loadingFillBar);

}  // namespace halvex
