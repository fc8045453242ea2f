#include "services/native_ad_holder.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "services/services.h"

namespace halvex {

void NativeAdHolder::OnTriggerEnter(Collider& other) {
    if (armed && IsViewer(other.Object())) Fetch();
}

bool NativeAdHolder::IsViewer(SceneObject& visitor) {
    // The player's vehicle counts too: the player is below it in the hierarchy.
    bool found = false;
    visitor.Root().Visit([&found](const SceneObject& object) { found = found || object.tag == "Player"; });
    return found;
}

void NativeAdHolder::Fetch() {
    armed = false;
    Services::Get().nativeAds->Fetch({this, &NativeAdHolder::OnFetched});
}

void NativeAdHolder::OnFetched(const NativeAd* ad) {
    if (!ad || !IsRunning()) return;
    if (picture) picture->Destroy();
    picture = face->AddChild("NativeAdPicture");
    ad->Draw(*picture, size);
    Trace::Write("ad show native");
    loaded.Raise();
    impression.Raise(*this);
    paid.Raise(ad->Value());
}

}  // namespace halvex
