#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace halvex {

/// The test panel: its buttons drive the ad controller directly, and its label mirrors the log.
class TestingAds : public Component {
public:
    Ref<Text> debugText;  ///< Shows the latest log line; may be empty.
    Vec2 textSize{0, 0};  ///< Of that label, in units, when the panel was enabled.

    void ShowAppOpen();
    void ShowDebugger();

    void ShowBanner();
    void ShowAdaptiveBanner();
    void HideBanner();
    void DestroyBanner() { HideBanner(); }
    void HideAdaptiveBanner() { HideBanner(); }
    void DestroyAdaptiveBanner() { HideBanner(); }

    void ShowNativeBanner();
    void HideNativeBanner();
    void DestroyNativeBanner() { HideNativeBanner(); }
    void ShowIdleNativeBanner() {}
    void HideIdleNativeBanner() {}

    void RequestStaticAd();
    void ShowStaticAd();
    void RequestInterstitilAd();
    void ShowInterstitilAd();

    void RequestRewardedAd();
    void ShowRewardedAd();
    void RequestRewardedInterstitialAd();
    void ShowRewardedInterstitialAd() { ShowRewardedAd(); }
    /// Only tells the log whether there is one.
    void CheckAndShowRewardedAd();

    void ShowRateUs();
    void ShowLogsOnText(std::string_view line, std::string_view stackTrace, LogLevel level);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvex
