/*
 * Plays the part of an ad network by drawing house ads, with one slot of state for each format.
 * `Load` and `Show` record a wish or queue an answer on the backend, and the work happens in a
 * later frame, in that answer or in `Update`. A banner or MREC goes from `refreshAt` through
 * `RefreshView` and `FinishLoad` to `DrawView`, which sets the next refresh. A full-screen ad goes
 * from `Show` to `OpenFullScreen` and ends in `UpdateFullScreen`. Nothing loads or shows until the
 * answer to `Initialize` has set `backend.servesAds`.
 */
#include "services/local/local_mediation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/ui/ui.h"
#include "services/local/house_ad.h"
#include "services/local/system_sheet.h"

namespace halvex {
namespace {

/// Made-up US dollars for an impression, by format.
constexpr std::array kRevenue{0.0005, 0.001, 0.008, 0.015, 0.005};

// Units.
constexpr Vec2 kAdaptiveBannerSize{468, 60};
constexpr float kPlainBannerHeight = 50;
constexpr Vec2 kMrecSize{300, 250};

// The value of the position is the index, so the table must keep the order of `AdPosition`. A
// value past its nine entries makes `at` throw.
Vec2 AnchorOf(AdPosition position) {
    constexpr std::array kAnchors{ui::kTopLeft, ui::kTop,        ui::kTopRight, ui::kCentre,     ui::kLeft,
                                  ui::kRight,   ui::kBottomLeft, ui::kBottom,   ui::kBottomRight};
    return kAnchors.at(static_cast<std::size_t>(position));
}

}  // namespace

LocalMediation::LocalMediation(LocalBackend& backend) : backend(backend) {
    Application::Get().servicesDue.Subscribe(this, &LocalMediation::Update);
}

void LocalMediation::Initialize() {
    if (!hasKey) return Log::Warning("The ad mediation has no SDK key, and does not start.");
    const auto finish = [this] {
        // Two calls before the first answer queue two answers, but the exchange lets `initialized`
        // be raised only once.
        if (!std::exchange(backend.servesAds, true)) initialized.Raise();
    };
    backend.Answer({this, finish});
}

void LocalMediation::Update() {
    if (show) UpdateFullScreen();
    RefreshView(AdFormat::Banner);
    RefreshView(AdFormat::Mrec);
    if (debugger) UpdateDebugger();
}

AdInfo LocalMediation::InfoOf(AdFormat format) const {
    return {"House", SlotOf(format).unit, std::string(NameOf(format)), kRevenue.at(static_cast<std::size_t>(format))};
}

void LocalMediation::CountImpression(AdFormat format) {
    ++SlotOf(format).impressions;
    Events(format).revenuePaid.Raise(SlotOf(format).unit, InfoOf(format));
}

void LocalMediation::ReportClicks(Button& picture, AdFormat format) {
    picture.onClick.Subscribe(this,
                              [this, format] { Events(format).clicked.Raise(SlotOf(format).unit, InfoOf(format)); });
}

// Loading

void LocalMediation::Load(AdFormat format, std::string_view unit) {
    // The caller hears nothing in this case, neither `loaded` nor `loadFailed`.
    if (!backend.servesAds) return;
    SlotOf(format).unit = unit;
    // A count and not a flag, because loads of one format can overlap and each answer takes off
    // one.
    ++SlotOf(format).loadsUnderWay;
    const auto finish = [this, format] {
        --SlotOf(format).loadsUnderWay;
        FinishLoad(format);
    };
    backend.Answer({this, finish});
}

void LocalMediation::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    slot.lastError.reset();
    // The last reason that applies overwrites the others: offline, with `fill` off and a unit set,
    // the error is NoNetwork.
    if (!backend.config.ads.fill) slot.lastError = AdErrorCode::NoFill;
    if (!LocalBackend::IsOnline()) slot.lastError = AdErrorCode::NoNetwork;
    if (slot.unit.empty()) slot.lastError = AdErrorCode::InvalidUnit;
    if (slot.lastError) return Events(format).loadFailed.Raise(slot.unit, {*slot.lastError});

    // A failed load does not get here, so an ad loaded earlier stays in the slot. The formats
    // share the counter, so each load that succeeds takes the next number.
    slot.ad = served++;
    Events(format).loaded.Raise(slot.unit, InfoOf(format));
    // `wanted` is set only for a view that has a position, which `DrawView` relies on.
    if (!slot.wanted) return;
    DrawView(format);
    CountImpression(format);
}

bool LocalMediation::IsReady(AdFormat format, std::string_view unit) const {
    return SlotOf(format).ad && SlotOf(format).unit == unit;
}

void LocalMediation::Show(AdFormat format, std::string_view unit, std::string_view placement) {
    if (!backend.servesAds) return;
    Slot& slot = SlotOf(format);
    if (!IsView(format)) {
        // The ad is taken out now and not when it opens, so a second call in the same frame finds
        // none and ends in NotReady. It is used up even if the opening then fails.
        const std::optional<unsigned> ad = IsReady(format, unit) ? std::exchange(slot.ad, {}) : std::nullopt;
        // The placement is copied, because the text behind the view may be gone when the answer
        // runs.
        backend.After(0, {this, [=, this, name = std::string(placement)] { OpenFullScreen(format, ad, name); }});
    } else if (slot.position && slot.unit == unit) {
        slot.wanted = true;
        // Asking again must not put off a load that is under way.
        const double due = Time::RealNow() + backend.config.ads.latency;
        // With a latency of 1 s, a call at 10 s sets 11, and another at 10.5 s leaves it at 11. If
        // an ad is drawn and its refresh is due at 40, a call at 20 brings that forward to 21.
        slot.refreshAt = std::min(due, slot.refreshAt.value_or(due));
    }
}

// Banner and MREC

void LocalMediation::CreateView(AdFormat format, std::string_view unit, AdPosition position) {
    if (!backend.servesAds || !IsView(format)) return;
    SlotOf(format).unit = unit;
    SlotOf(format).position = position;
}

void LocalMediation::SetBannerExtraParameter(std::string_view /*unit*/, std::string_view key, std::string_view value) {
    if (key == "adaptive_banner") adaptiveBanner = value == "true";
}

void LocalMediation::Hide(AdFormat format, std::string_view unit) {
    Slot& slot = SlotOf(format);
    if (!IsView(format) || slot.unit != unit) return;
    // A load still under way then finishes without drawing.
    slot.wanted = false;
    slot.refreshAt.reset();
    if (slot.screen) Trace::Write(fmt::format("ad hide {}", NameOf(format)));
    sheet::Dismiss(slot.screen);
}

void LocalMediation::RefreshView(AdFormat format) {
    Slot& slot = SlotOf(format);
    // A pause leaves `refreshAt` set, so a refresh that falls due meanwhile runs once the app has
    // resumed.
    if (!slot.refreshAt || !Time::Reached(*slot.refreshAt, Time::RealNow()) || Application::Get().IsPaused()) return;
    // Only an ad that is drawn sets the next refresh: after a failure it is the game that decides when to try again.
    slot.refreshAt.reset();
    // The time is cleared before this call and not after it, as `DrawView` sets a new one inside.
    FinishLoad(format);
}

void LocalMediation::DrawView(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (!slot.screen) Trace::Write(fmt::format("ad show {}", NameOf(format)));
    sheet::Dismiss(slot.screen);
    slot.refreshAt = Time::RealNow() + kRefreshInterval;

    const bool isBanner = format == AdFormat::Banner;
    // The width is given in pixels: 320 of them, at 2 pixels per unit, make a banner of 160 by 50
    // units.
    const Vec2 plainSize{bannerWidth / Ui::PixelsPerUnit(), kPlainBannerHeight};
    const Vec2 bannerSize = adaptiveBanner ? kAdaptiveBannerSize : plainSize;
    const Place place = ui::At(AnchorOf(*slot.position), {0, 0}, isBanner ? bannerSize : kMrecSize);

    slot.screen = sheet::CreateScreen("AdView", sheet::kAdViewOrder);
    const ImageStyle background{.color = isBanner ? bannerBackground : kClear};
    SceneObject& frame = ui::AddBox(*slot.screen, isBanner ? "AdBanner" : "AdMrec", place, background).Object();
    const HouseAd& ad = HouseAd::Numbered(*slot.ad);
    ReportClicks(isBanner ? ad.DrawBanner(frame) : ad.DrawRectangle(frame), format);
}

// Full-screen ads

void LocalMediation::OpenFullScreen(AdFormat format, std::optional<unsigned> ad, const std::string& placement) {
    Slot& slot = SlotOf(format);
    slot.lastError.reset();
    // As in `FinishLoad` the last reason wins: NotReady goes before AlreadyShowing, and that
    // before DisplayFailed.
    if (!backend.config.ads.display) slot.lastError = AdErrorCode::DisplayFailed;
    if (show) slot.lastError = AdErrorCode::AlreadyShowing;
    if (!ad) slot.lastError = AdErrorCode::NotReady;
    if (slot.lastError) return Events(format).displayFailed.Raise(slot.unit, {*slot.lastError}, InfoOf(format));

    Application::Get().Pause();
    // The debugger has the same canvas order and the same Escape shortcut as the ad, so it makes
    // way.
    sheet::Dismiss(debugger);
    // Set before the rest is built, since `AddRewardProgress` stores its bar and note in `show`.
    show = {.format = format, .start = Time::RealNow()};
    slot.screen = sheet::CreateScreen("FullScreenAd", sheet::kFullScreenOrder);
    ReportClicks(HouseAd::Numbered(*ad).DrawFullScreen(*slot.screen), format);
    if (format == AdFormat::Rewarded) AddRewardProgress(*slot.screen);
    sheet::AddClose(*slot.screen).onClick.Subscribe(this, [this] { show->closing = true; });

    Trace::Write(fmt::format("ad show {}{}{}", NameOf(format), placement.empty() ? "" : " ", placement));
    Events(format).displayed.Raise(slot.unit, InfoOf(format));
    CountImpression(format);
}

void LocalMediation::AddRewardProgress(SceneObject& screen) {
    const ImageStyle groove{.color = kBlack.WithAlpha(0.35f), .cornerRadius = kFullyRound};
    SceneObject& track = ui::AddBox(screen, "Track", ui::At(ui::kBottom, {0, -44}, {460, 14}), groove).Object();
    show->rewardBar = ui::AddBox(track, "RewardBar", ui::Fill(), {.cornerRadius = kFullyRound});
    show->rewardNote = ui::AddText(track, "RewardNote", ui::Row(-42, 32), "");
}

void LocalMediation::UpdateFullScreen() {
    const AdFormat format = show->format;
    Slot& slot = SlotOf(format);
    if (format == AdFormat::Rewarded && !show->rewarded) {
        const auto watched = static_cast<float>(Time::RealNow() - show->start);
        show->rewarded = Time::Reached(show->start + kSecondsToReward, Time::RealNow());
        // After 2.4 s the bar is 0.48 full and the note says 3 s, as the remaining 2.6 is rounded
        // up.
        show->rewardBar->fillAmount = std::min(watched / kSecondsToReward, 1.0f);
        show->rewardNote->text = show->rewarded
                                     ? "Reward earned. Close the ad to collect it."
                                     : fmt::format("Reward in {:.0f} s", std::ceil(kSecondsToReward - watched));
        if (show->rewarded) Events(format).rewardReceived.Raise(slot.unit, {"reward", 1}, InfoOf(format));
    }
    // Tested after the reward, so a close in the update that earns it still comes second. An
    // earlier close ends the ad without `rewardReceived`.
    if (!show->closing) return;

    show.reset();
    sheet::Dismiss(slot.screen);
    Trace::Write(fmt::format("ad hide {}", NameOf(format)));
    Events(format).hidden.Raise(slot.unit, InfoOf(format));
    Application::Get().Resume();
}

}  // namespace halvex
