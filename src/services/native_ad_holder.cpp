/*
 * Puts a native ad on a board when the player arrives: `OnTriggerEnter` starts the fetch, and
 * `OnFetched` draws the picture and raises the events.
 */
#include "services/native_ad_holder.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "services/services.h"

namespace halvex {
namespace {

/// Whether it is the player's, or that of a vehicle which the player is in.
bool CarriesPlayer(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    bool found = false;
    if (body) body->Object().Visit([&found](const SceneObject& object) { found = found || object.tag == "Player"; });
    return found;
}

}  // namespace

void NativeAdHolder::OnTriggerEnter(Collider& other) {
    if (armed && CarriesPlayer(other)) Fetch();
}

void NativeAdHolder::Fetch() {
    // Disarmed before the answer comes, so entering again meanwhile starts no second fetch. An
    // answer without an ad does not arm it again.
    armed = false;
    Services::Get().nativeAds->Fetch({this, &NativeAdHolder::OnFetched});
}

void NativeAdHolder::OnFetched(const NativeAd* ad) {
    // The component may have stopped running since the fetch. An answer without an ad leaves the
    // old picture up.
    if (!ad || !IsRunning()) return;
    TakePictureDown();
    picture = face->AddChild("NativeAdPicture");
    ad->Draw(*picture, size);
    Trace::Write("ad show native");
    loaded.Raise();
    impression.Raise(*this);
    paid.Raise(ad->Value());
}

void NativeAdHolder::TakePictureDown() {
    if (!picture) return;
    picture->Destroy();
    picture = nullptr;
    Trace::Write("ad hide native");
}

}  // namespace halvex
