#pragma once

#include "engine/scene/component.h"

namespace halvex {

class NativeAdHolder;
struct NativeAdValue;

/// Lets a board fetch a new ad once the player has been gone from its trigger zone for a while.
class NativeAdExitHandler : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerExit(Collider& other) override;
    void HandleAdImpressionEvent(NativeAdHolder& sender);
    void OnNativeAdPaid(const NativeAdValue& /*value*/) {}
    Sequence ResetImmersiveAd() const;

    Ref<NativeAdHolder> adHolder;
};

}  // namespace halvex
