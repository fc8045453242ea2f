#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halvex {

class Animator;
class Rig;

/// Gets a figure into a car by moving its rig's targets and the door, whenever the E key goes down.
class Bonemover : public Component {
public:
    Ref<Rig> rig;
    std::vector<Ref<SceneObject>> source;  ///< Each moves to the `target` of the same index.
    std::vector<Ref<SceneObject>> target;
    Ref<Animator> animator;
    std::vector<Ref<SceneObject>> legsSource;  ///< The same for the legs, which follow later.
    std::vector<Ref<SceneObject>> legsTarget;
    Ref<SceneObject> door;

private:
    void OnUpdate() override;
};

}  // namespace halvex
