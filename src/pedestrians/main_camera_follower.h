#pragma once

#include "engine/render/camera.h"

namespace halvex {

/// Keeps its object where the main camera is, for whatever takes one camera in a game that switches between several.
class MainCameraFollower : public Component {
private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override {
        if (const Ref<Camera> camera = Camera::Main()) Object().SetPose(camera->Object().WorldPose());
    }
};

}  // namespace halvex
