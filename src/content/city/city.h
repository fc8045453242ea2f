#pragma once

#include "engine/scene/scene_object.h"

namespace halvex {

struct City {
    /// The grim weather, for the Zombie mode's objects. It starts switched off.
    Ref<SceneObject> zombieWeather;
};

/// The whole static world of `sites`, with its colliders, props, ad boards and event triggers. The harbour's basin is
/// left dry for its waves.
City AddCity();

/// The same city only to look at, behind a menu: no colliders, props or boards, and still water in the harbour.
void AddCityBackdrop();

}  // namespace halvex
