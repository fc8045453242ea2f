#pragma once

#include "engine/scene/component.h"
#include "services/native_ads.h"

namespace halvex {

/// Shows a native ad on a board. It fetches one when the player enters the trigger collider on its object, and then no
/// other until it is armed again.
class NativeAdHolder : public Component {
public:
    Ref<SceneObject> face;  ///< The middle of the picture, which is seen from this object's +z side.
    Vec2 size{8, 4};        ///< Metres.

    Event<> loaded;
    Event<NativeAdHolder&> impression;
    Event<const NativeAdValue&> paid;

    void ResetTriggerByColliderAdFetchCondition() { armed = true; }

private:
    void OnDisable() override { TakePictureDown(); }
    void OnTriggerEnter(Collider& other) override;
    void Fetch();
    void OnFetched(const NativeAd* ad);
    void TakePictureDown();

    Ref<SceneObject> picture;
    bool armed = true;
};

}  // namespace halvex
