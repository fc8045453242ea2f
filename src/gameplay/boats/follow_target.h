#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Trails another object.
class FollowTarget final : public Component {
public:
    Ref<SceneObject> target;
    Vec3 offset = kZero;    ///< In world space.
    float followSpeed = 5;  ///< The share of the gap that closes in a second.

private:
    void OnPhysicsStep() override;
};

}  // namespace halvex
