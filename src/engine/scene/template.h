#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace halvex {

/// A recipe for a scene object: the function adds its children and components and wires them.
struct Template {
    std::string name;  ///< The name that a copy starts with.
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy at a world pose and brings it to life; below an object that is still being built, or while a scene is,
/// it comes to life with that. Throws for an empty template.
SceneObject& Instantiate(const Template& original, const Pose& pose = {}, Ref<SceneObject> parent = {});

/// The first half of `Instantiate`: a copy that can be looked at and changed, and has run no handler yet.
SceneObject& BuildDormant(const Template& original, const Pose& pose = {}, Ref<SceneObject> parent = {});
/// The second half.
void BringToLife(SceneObject& copy);

}  // namespace halvex
