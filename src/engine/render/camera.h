#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace halvex {

struct ViewRay {
    Vec3 origin = kZero;
    Vec3 direction = kForward;
};

/// Looks along its object's +z. Every running camera counts for visibility; the main one fills the window.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Degrees from the bottom of the view to its top.
    float nearClip = 0.3f;   ///< Metres.
    float farClip = 1500;    ///< Metres.

    /// The running camera that was enabled last. Empty when there is none.
    static Ref<Camera> Main();

    /// A viewport point runs from (0, 0) at the bottom left to (1, 1) at the top right.
    ViewRay ViewportPointToRay(const Vec2& point = {0.5f, 0.5f}) const;
    Frustum GetFrustum() const;
    /// Half the width and half the height of the view one metre ahead.
    Vec2 HalfExtent() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvex
