/*
 * Starts a timed wait when the player leaves the trigger zone, then resets the fetch condition of
 * the NativeAdHolder found through GetComponent. The holder's impression and payment events are
 * subscribed as well, but they change no state here.
 */
#include "ads/native/native_ad_exit_handler.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "services/native_ad_holder.h"

namespace halvex {
namespace {

constexpr float kRearmDelay = 15;  ///< Seconds of game time.

}  // namespace

void NativeAdExitHandler::OnCreate() {
    // Has to be found before OnStart, which subscribes to its events.
    adHolder = GetComponent<NativeAdHolder>();
}

void NativeAdExitHandler::OnStart() {
    adHolder->impression.Subscribe(this, &NativeAdExitHandler::HandleAdImpressionEvent);
    adHolder->paid.Subscribe(this, &NativeAdExitHandler::OnNativeAdPaid);
}

void NativeAdExitHandler::OnTriggerExit(Collider& other) {
    if (other.Object().tag == "Player") StartSequence(ResetImmersiveAd());
}

void NativeAdExitHandler::HandleAdImpressionEvent(NativeAdHolder& /*sender*/) {
    Log::Info("Ad impression event received!");
}

Sequence NativeAdExitHandler::ResetImmersiveAd() const {
    co_await Wait(kRearmDelay);
    Log::Info("ResetTriggerByColliderAdFetchCondition");
    adHolder->ResetTriggerByColliderAdFetchCondition();
}

}  // namespace halvex
