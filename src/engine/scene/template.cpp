/*
 * Copies a template in two steps: a dormant object that the recipe fills, and then its waking, so
 * that a caller can change the copy in between.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace halvex {

SceneObject& Instantiate(const Template& original, const Pose& pose, Ref<SceneObject> parent) {
    SceneObject& copy = BuildDormant(original, pose, parent);
    BringToLife(copy);
    return copy;
}

SceneObject& BuildDormant(const Template& original, const Pose& pose, Ref<SceneObject> parent) {
    if (!original) throw std::invalid_argument("An empty template cannot be copied.");
    SceneObject& copy = World::Get().AddDormant(original.name, parent);
    // The pose is set first, so that the recipe already finds the copy where it will stand.
    copy.SetPose(pose);
    try {
        original.build(copy);
    } catch (...) {
        copy.Destroy();
        throw;
    }
    return copy;
}

void BringToLife(SceneObject& copy) {
    World::Get().Wake(copy);
}

}  // namespace halvex
