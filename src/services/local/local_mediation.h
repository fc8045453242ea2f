#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ad_mediation.h"
#include "services/local/local_backend.h"

namespace halvex {

/// Serves house ads in all five formats, or fails as the `ads` keys of the config say. It knows one unit for each
/// format.
class LocalMediation : public AdMediation, public Tracked {
public:
    static constexpr float kSecondsToReward = 5;
    static constexpr float kRefreshInterval = 30;  ///< Seconds of real time for which a banner or MREC keeps one ad.

    explicit LocalMediation(LocalBackend& backend);

    std::string_view PlatformName() const override { return "Local Mediation"; }
    void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
    void SetDoNotSell(bool value) override { doNotSell = value; }
    void SetSdkKey(std::string_view key) override { hasKey = !key.empty(); }
    /// Without a key it never answers.
    void Initialize() override;

    void CreateView(AdFormat format, std::string_view unit, AdPosition position) override;
    void SetBannerWidth(std::string_view /*unit*/, float pixels) override { bannerWidth = pixels; }
    void SetBannerExtraParameter(std::string_view unit, std::string_view key, std::string_view value) override;
    void SetBannerBackground(std::string_view /*unit*/, const Color& color) override { bannerBackground = color; }

    void Load(AdFormat format, std::string_view unit) override;
    bool IsReady(AdFormat format, std::string_view unit) const override;
    void Show(AdFormat format, std::string_view unit, std::string_view placement) override;
    void Hide(AdFormat format, std::string_view unit) override;
    void ShowDebugger() override;

private:
    /// The state of one format.
    struct Slot {
        std::string unit;
        std::optional<unsigned> ad;  ///< The number of the house ad that is loaded.
        std::optional<AdErrorCode> lastError;
        int loadsUnderWay = 0;
        int impressions = 0;
        Ref<SceneObject> screen;
        // Of a banner or MREC.
        std::optional<AdPosition> position;  ///< Set once it is created.
        bool wanted = false;                 ///< Shown, and not hidden since.
        std::optional<double> refreshAt;     ///< Real time at which it next loads by itself.
    };

    struct FullScreenShow {
        AdFormat format = AdFormat::Interstitial;
        double start = 0;  ///< Real time.
        bool rewarded = false;
        bool closing = false;
        Ref<Text> rewardNote;
        Ref<Image> rewardBar;
    };

    static bool IsView(AdFormat format) { return format == AdFormat::Banner || format == AdFormat::Mrec; }
    Slot& SlotOf(AdFormat format) { return slots.at(static_cast<std::size_t>(format)); }
    const Slot& SlotOf(AdFormat format) const { return slots.at(static_cast<std::size_t>(format)); }
    AdInfo InfoOf(AdFormat format) const;
    void Update();
    void FinishLoad(AdFormat format);
    void CountImpression(AdFormat format);
    void ReportClicks(Button& picture, AdFormat format);

    void RefreshView(AdFormat format);
    void DrawView(AdFormat format);

    void OpenFullScreen(AdFormat format, std::optional<unsigned> ad, const std::string& placement);
    void AddRewardProgress(SceneObject& screen);
    void UpdateFullScreen();

    std::string DescribeState(AdFormat format) const;
    void UpdateDebugger();

    LocalBackend& backend;
    std::array<Slot, kAdFormats.size()> slots;
    std::optional<FullScreenShow> show;
    unsigned served = 0;
    bool hasUserConsent = false;
    bool doNotSell = false;
    bool hasKey = false;
    float bannerWidth = 320;  ///< Pixels.
    bool adaptiveBanner = false;
    Color bannerBackground = kClear;
    Ref<SceneObject> debugger;
};

}  // namespace halvex
