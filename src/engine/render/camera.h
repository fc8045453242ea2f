#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace halvex {

/// Looks along its object's +z. Every running camera counts for visibility; the main one fills the window.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Degrees from the bottom of the view to its top.
    float nearClip = 0.3f;   ///< Metres.
    float farClip = 1500;    ///< Metres.

    /// The running camera that was enabled last. Empty when there is none.
    static Ref<Camera> Main();

    Frustum GetFrustum() const;
    /// Half the width and half the height of the view one metre ahead.
    Vec2 HalfExtent() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvex
