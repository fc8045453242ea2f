#pragma once

#include <string>
#include <string_view>

namespace halvex {

/// What the ad components share: switches and flags that last for the run, and the stored ad keys.
class AdConstants {
public:
    AdConstants() = delete;

    // Written by device profiling, before the mediation starts.
    static inline bool isLowEndDevice = false;
    static inline bool limitAds = false;
    static inline bool showBannerAd = true;
    static inline bool showAdaptiveBannerAd = true;
    static inline bool showNativeBannerAd = true;
    static inline bool showStaticAd = true;
    static inline bool showInterstitialAd = true;
    static inline bool showRewardedAd = true;
    static inline bool showRewardedInterstitialAd = true;
    static inline bool showMediationAppOpen = true;
    static inline bool showSecondNetworkAppOpen = true;
    static inline int adDelay = 1;  ///< Seconds of real time from one interstitial to the next, at least.

    static inline int AdDelayReward = 2;  ///< The same for rewarded ads.
    static inline int firstAppOpenSession = 2;
    static inline bool sawRewarded = false;  ///< The rewarded ad that is showing has earned its reward.
    /// A full-screen ad or the store review has just covered the app, so the next resume brings no app-open ad.
    static inline bool IsAdWasShowing = false;

    /// Rewarded ads do not ask this.
    static bool shouldDisplayAds();
    static void disableAds();
    static void EnableAds();

    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();

    static int getGameSession();
    static void CountGameSession();
    static bool CanShowFirstAppOpen();

    /// Wraps a log line in rich-text tags.
    static std::string Colorize(std::string_view text, std::string_view color, bool bold);

    static bool isInternetReachable();
    static bool GetInternetStatus() { return isInternetReachable(); }
    static bool checkPackageAppIsPresent(std::string_view package);
    static bool IsCurrentPackageAvailable(std::string_view packageName) {
        return checkPackageAppIsPresent(packageName);
    }

    /// Gives collecting back to the engine, and collects now.
    static void EnableGC();

private:
    static void ClearKeyAndHideBanner(std::string_view key);
};

}  // namespace halvex
