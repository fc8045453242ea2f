#pragma once

#include "services/local/local_backend.h"
#include "services/native_ads.h"

namespace halvex {

/// Fills boards with house ads, once the ads have started, while `ads.fill` is set and there is a network.
class LocalNativeAds : public NativeAds, public Tracked {
public:
    explicit LocalNativeAds(LocalBackend& backend) : backend(backend) {}

    void Fetch(Callback<const NativeAd*> done) override;

private:
    LocalBackend& backend;
    unsigned served = 0;
};

}  // namespace halvex
