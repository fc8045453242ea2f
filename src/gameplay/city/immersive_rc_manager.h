#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Switches each in-world ad board by the remote switch of the same name, whenever it is enabled.
class ImmersiveRcManager : public Component {
public:
    Ref<SceneObject> Im_hs_1;
    Ref<SceneObject> Im_hs_2;
    Ref<SceneObject> Im_hs_3;
    Ref<SceneObject> Im_hs_4;
    Ref<SceneObject> im_mega_bilbrd;
    Ref<SceneObject> im_ramp_end_1;
    Ref<SceneObject> im_ramp_end_2;
    Ref<SceneObject> im_ramp_strt_1;
    Ref<SceneObject> im_ramp_strt_2;
    Ref<SceneObject> im_front_road_bilbrd_1;
    Ref<SceneObject> im_front_road_bilbrd_2;
    Ref<SceneObject> im_left_road_bilbrd_1;
    Ref<SceneObject> im_left_road_bilbrd_2;
    Ref<SceneObject> im_left_road_bilbrd_3;

private:
    void OnEnable() override;
};

}  // namespace halvex
