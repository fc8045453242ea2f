#pragma once

#include <string>

#include "services/services.h"

namespace halvex {

/// The game's identifiers with the ad mediation, from config.json. An empty unit switches its format off.
struct AdsIds {
    static const std::string& SDKKey() { return Services::Get().config.ads.sdkKey; }
    static const std::string& InterstitialAdUnitId() { return Services::Get().config.ads.units.interstitial; }
    static const std::string& RewardedAdUnitId() { return Services::Get().config.ads.units.rewarded; }
    static const std::string& BannerAdUnitId() { return Services::Get().config.ads.units.banner; }
    static const std::string& MRECBannerAdUnitId() { return Services::Get().config.ads.units.mrec; }
    static const std::string& AppOpenAdUnitId() { return Services::Get().config.ads.units.appOpen; }
};

}  // namespace halvex
