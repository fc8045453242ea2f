#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/ad_mediation.h"
#include "services/remote_config.h"

namespace halvex {

class AlertPopup;
class InappReviewManager;

/// Drives the ad mediation: one cycle of loading, retrying and showing for each format, each in a source file of its
/// own. It lives from the boot scene to the end of the run. Gameplay reaches it through `AdsManager`.
class AdController : public Component {
public:
    enum class AdType {
        STATIC,
        INTERSTITIAL,
        REWARDED,
        REWARDED_INTERSTITIAL,
        NO_AD,
        OPEN_AD,
        OPEN_AD_MEDIATION,
        INTERSTITIAL_LIMITED,
    };
    /// `BANNER` and `ADAPTIVE` are the one banner; `NATIVE` is the medium rectangle (MREC).
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE, IDLE_NATIVE };

    bool isSmartBanner = false;              ///< The banner is as wide as the screen instead of 320 pixels.
    bool isAdaptiveBanner = false;           ///< The mediation may fit the banner's size to the screen.
    bool showBannerOnIntialization = false;  ///< Load the banner at set-up, and show it if that first load succeeds.
    bool shouldHaveBannerBg = false;         ///< The banner stands on opaque black.
    AdPosition bannerPosition = AdPosition::TopLeft;
    AdPosition NativeBannerPos = AdPosition::TopLeft;   ///< Of the MREC.
    bool shouldResetIntersititialTimeOnReward = false;  ///< A reward restarts the interstitial's minimum delay.
    bool dontDestroyOnLoad = true;                      ///< Its object survives scene loads.

    Ref<InappReviewManager> iapInstance;  ///< Found or added by the start.

    static inline Ref<AdController> instance;
    /// `instance`, with an error in the log when there is none.
    static Ref<AdController> Instance();

    using rewardedVideoWatched = Event<>;
    using NoRewardedAd = Event<>;
    using cancelRewardedAd = Event<>;
    using reviewDialog = Event<>;
    using SdkInitializationCallback = Event<>;
    using RemoteConfigFetched = Event<const RemoteValues&>;
    using SoundDelegate = Event<bool>;
    static inline rewardedVideoWatched gaveRewardMethod;    ///< A rewarded ad closed after its reward was earned.
    static inline NoRewardedAd noRewardedVideoMethod;       ///< A rewarded ad could not be shown.
    static inline cancelRewardedAd cancelRewardedAdMethod;  ///< A rewarded ad closed without its reward.
    static inline reviewDialog reviewDialogMethod;          ///< The rating dialog is wanted.
    static inline SdkInitializationCallback sdkInitializationAddition;  ///< Every format has been set up.
    static inline RemoteConfigFetched onRemoteConfigSuccess;            ///< With all the fetched values.
    static inline SoundDelegate updateGameSoundMethod;  ///< Off before an interstitial or rewarded ad, then on.

    // Declared for subscribers, and never raised.
    using bannerLoadingFailed = Event<>;
    using bannerLoadingSuccessful = Event<>;
    using nativeBannerLoadingFailed = Event<>;
    using nativeBannerShow = Event<>;
    using rewardedAdLoad = Event<>;
    using rewardedAdLoadFailed = Event<>;
    using rewardedAdShowing = Event<>;
    using rewardedAdShowingFailed = Event<>;
    static inline bannerLoadingFailed bannerLoadingFailedMethod;
    static inline bannerLoadingSuccessful bannerLoadingSuccessfulMethod;
    static inline nativeBannerLoadingFailed nativeBannerLoadingFailedMethod;
    static inline nativeBannerShow nativeBannerShowMethod;
    static inline rewardedAdLoad rewardedAdLoadMethod;
    static inline rewardedAdLoadFailed rewardedAdLoadFailedMethod;
    static inline rewardedAdShowing rewardedAdShowingMethod;
    static inline rewardedAdShowingFailed rewardedAdShowingFailedMethod;

    /// Profiles the device and starts the mediation. An error in the profiling comes out here, and leaves the run
    /// without ads.
    void StartAdController();
    void OnRemoteConfigCompleteFetching(const RemoteValues& values) { onRemoteConfigSuccess.Raise(values); }
    void LoadAd(AdType type);
    void ShowAd(AdType type, std::string_view placement);
    void PromptRateMenu(bool ratePopUp);
    void UpdateGame_Sounds_Banners(bool status);
    void LoadAdapters() {}

    void ShowBannerAd(BannerAdTypes type, bool IsFirstCall = false);
    void HideBannerAd(BannerAdTypes type);
    /// Only hides: a view lasts for the run.
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
    bool IsBannerAdReadyToLoad() const;
    bool IsBannerAdAvailable() const;
    bool IsMRecBannerAdReadToLoad() const;
    bool IsMRecBannerAdAvailable() const;

    bool IsInterstitialReadyToLoad() const;
    bool IsInterstitialAdAvailable() const;
    void ResetInterstitialTime() { currentTime_Interstitial = Time::Date(); }

    bool IsRewardedAdReadyToLoad() const;
    bool IsRewardedAdAvailable() const;
    void resetRewardedAdisbeingLoaded() { isRewardedAdisbeingLoaded = false; }
    void NoAdAvailable();
    void DecideForReward();

    bool IsAppOpenAdReadyToLoad() const;
    bool IsAppOpenAdAvailable() const;
    /// Shows a ready app-open ad or asks for one, unless another full-screen thing has just covered the app.
    void ShowMediatedAppOpen();
    void OnAppOpenDismissedEvent(std::string_view unit, const AdInfo& info);

    // Hooks that do nothing.
    void BannerAdLoadingSuccessful() {}
    void BannerLoadingFailed() {}
    void NativeBannerLoadSuccessful() {}
    void NativeBannerLoadingFailed() {}
    void RewardedAdLoaded() {}
    void RewardedAdLoadFailed() {}
    void RewardedAdShowing() {}
    void RewardedAdShowingFailed() {}

private:
    friend class AdConstants;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static AdMediation& Sdk();
    /// Seconds of game time before the next load, after that many failures.
    static float RetryDelay(int attempt);
    static bool HasElapsed(int seconds, double since) { return Time::Reached(since + seconds, Time::Date()); }
    static void ReportToAnalytics(AdType type);
    static void ReportToAnalytics(BannerAdTypes type);
    static void TrackAdRevenue(std::string_view adString, const AdInfo& adInfo);
    static void UpdateGameSound(bool status);
    static Sequence showingIOSRate(bool ratePopUp);
    void OnSdkInitialized();
    void ShowNativeAlert();
    void OnAlertCompleteHandler(int button);

    void InitializeBannerAds();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility(bool show) const;
    /// Shows or hides the banner or the MREC, only while it counts as on screen; no flag changes.
    static void ToggleViewVisibility(AdFormat view, const std::string& unit, bool isShowing, bool show);
    void ResetBannerTime() { currentTime_banner = Time::Date(); }
    void OnBannerLoaded(std::string_view unit, const AdInfo& info);
    void OnBannerLoadFailed(std::string_view unit, const AdError& error);

    void InitializeMRecAds();
    void ShowMRec();
    void HideMRec();
    void LoadMRec();
    void ToggleMRecVisibility(bool show) const;
    void unregisterMRecEvents() {}
    void OnMRecLoaded(std::string_view unit, const AdInfo& info);
    void OnMRecLoadFailed(std::string_view unit, const AdError& error);

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial(std::string_view placement);
    void OnInterstitialLoaded(std::string_view unit, const AdInfo& info);
    void OnInterstitialLoadFailed(std::string_view unit, const AdError& error);
    void OnInterstitialDisplayFailed(std::string_view unit, const AdError& error, const AdInfo& info);
    void OnInterstitialHidden(std::string_view unit, const AdInfo& info);

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAd(std::string_view placement);
    void GaveReward();
    static void CancelReward();
    void ResetRewardedTime() { currentTime_Rewarded = Time::Date(); }
    void OnRewardedLoaded(std::string_view unit, const AdInfo& info);
    void OnRewardedLoadFailed(std::string_view unit, const AdError& error);
    void OnRewardedDisplayFailed(std::string_view unit, const AdError& error, const AdInfo& info);
    void OnRewardedHidden(std::string_view unit, const AdInfo& info);

    void InitializeAppOpenAds();
    void reloadAppOpen();
    void ResetAppOpenTime() { currentTime_AppOpenAd = Time::Date(); }
    void OnAppOpenLoaded(std::string_view unit, const AdInfo& info);
    void OnAppOpenLoadFailed(std::string_view unit, const AdError& error);

    bool showOpenAdOnSplashSecondTime = false;  ///< A later launch, whose launch ad is still to come.
    bool isSdkInitialized = false;
    // Failed loads in a row; for the app-open ad, of the whole run.
    int bannerRetryAttempt = 0;
    int mRecRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appOpenRetryAttempt = 0;
    int staticAdCount = 0;
    // The date at which each format's minimum delay last restarted.
    double currentTime_banner = 0;
    double currentTime_Interstitial = 0;
    double currentTime_Rewarded = 0;
    double currentTime_AppOpenAd = 0;
    bool isBannerAdShowing = false;  ///< Only then do full-screen ads hide the banner and bring it back.
    bool isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    bool isMRECBannerAdisbeingLoaded = false;
    bool isInterstitialAdisbeingLoaded = false;
    bool isRewardedAdisbeingLoaded = false;
    bool isAppOpenAdisbeingLoaded = false;
    std::vector<std::string> adaptersUsed;
    Ref<AlertPopup> alert;  ///< The last no-ad alert.
};

}  // namespace halvex
