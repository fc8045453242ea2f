/*
 * Answers each fetch after the backend's latency, with a house ad or with null.
 */
#include "services/local/local_native_ads.h"

#include "services/local/house_ad.h"

namespace halvex {
namespace {

class NativeHouseAd : public NativeAd {
public:
    explicit NativeHouseAd(const HouseAd& ad) : ad(ad) {}

    NativeAdValue Value() const override { return {.amount = 0.001}; }
    void Draw(SceneObject& face, const Vec2& size) const override { ad.DrawBoard(face, size); }

private:
    const HouseAd& ad;
};

}  // namespace

void LocalNativeAds::Fetch(Callback<const NativeAd*> done) {
    const auto answer = [this, done] {
        // Tested when the answer is due, not when it is asked for. A refusal uses up no number.
        if (!backend.servesAds || !backend.config.ads.fill || !LocalBackend::IsOnline()) return done(nullptr);
        const NativeHouseAd ad(HouseAd::Numbered(served++));
        done(&ad);
    };
    backend.Answer({this, answer});
}

}  // namespace halvex
