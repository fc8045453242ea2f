#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace halvex {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };
inline constexpr std::array kAdFormats{AdFormat::Banner, AdFormat::Mrec, AdFormat::Interstitial, AdFormat::Rewarded,
                                       AdFormat::AppOpen};

enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class AdErrorCode { NoFill, NoNetwork, InvalidUnit, NotReady, AlreadyShowing, DisplayFailed };

/// "banner", "mrec", "interstitial", "rewarded" or "app-open".
std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdErrorCode code);

struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    double revenue = 0;  ///< US dollars for one impression.
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What the mediation reports of one format. The first argument is always the ad unit.
struct AdEvents {
    Event<std::string_view, const AdInfo&> loaded;
    Event<std::string_view, const AdError&> loadFailed;
    Event<std::string_view, const AdInfo&> displayed;
    Event<std::string_view, const AdError&, const AdInfo&> displayFailed;
    Event<std::string_view, const AdInfo&> clicked;
    Event<std::string_view, const AdReward&, const AdInfo&> rewardReceived;
    Event<std::string_view, const AdInfo&> revenuePaid;
    Event<std::string_view, const AdInfo&> hidden;

    template <class Owner>
    void UnsubscribeAll(const Owner& owner) {
        for (auto* event : {&loaded, &displayed, &clicked, &revenuePaid, &hidden}) event->UnsubscribeAll(owner);
        loadFailed.UnsubscribeAll(owner);
        displayFailed.UnsubscribeAll(owner);
        rewardReceived.UnsubscribeAll(owner);
    }
};

/// The service that finds, loads and shows ads. It answers later and on the main thread, and ignores requests for ads
/// until it is initialised.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    Event<> initialized;
    AdEvents& Events(AdFormat format) { return events.at(static_cast<std::size_t>(format)); }

    virtual std::string_view PlatformName() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;

    /// A banner or MREC shows nothing until it has been created.
    virtual void CreateView(AdFormat format, std::string_view unit, AdPosition position) = 0;
    virtual void SetBannerWidth(std::string_view unit, float pixels) = 0;
    virtual void SetBannerExtraParameter(std::string_view unit, std::string_view key, std::string_view value) = 0;
    virtual void SetBannerBackground(std::string_view unit, const Color& color) = 0;

    virtual void Load(AdFormat format, std::string_view unit) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unit) const = 0;
    /// A banner or MREC loads itself when shown. A full-screen ad pauses the app until it has reported `hidden`.
    virtual void Show(AdFormat format, std::string_view unit, std::string_view placement = {}) = 0;
    /// For a banner or MREC.
    virtual void Hide(AdFormat format, std::string_view unit) = 0;

    /// Opens a view of each format's state.
    virtual void ShowDebugger() = 0;

private:
    std::array<AdEvents, kAdFormats.size()> events;
};

}  // namespace halvex
