#pragma once

#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace halvex {

/// The game's name over a skyline at sunset, as a new top object.
SceneObject& AddTitleScreen();

struct LoadingScreen {
    Ref<SceneObject> panel;  ///< Inactive until a loading sequence shows it.
    Ref<Image> fillBar;
};

/// The same picture with a bar, as a new top object above the scene's other screens.
LoadingScreen AddLoadingScreen();

/// The game's name, 460 by 190 units.
void AddLogo(SceneObject& parent, Vec2 anchor, Vec2 offset);

}  // namespace halvex
