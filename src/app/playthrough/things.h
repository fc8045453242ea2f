#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// How a script finds and handles things in the scene. Each function throws when it has nothing to act on.
namespace halvex {

/// The active objects whose names fit, in scene order. The player counts even while hidden.
std::vector<Ref<SceneObject>> ThingsNamed(std::string_view pattern);
/// Of those, the nearest to the player.
SceneObject& NearestThing(std::string_view pattern);
SceneObject& ThePlayer();

/// At a vehicle's door; for anything else a step away and facing it.
Pose PlaceBeside(SceneObject& thing);
void PutPlayer(const Pose& pose);
/// As a bullet would.
void HitThing(SceneObject& thing, float damage);

}  // namespace halvex
