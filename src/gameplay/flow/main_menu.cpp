/*
 * Turns the menu's buttons into a game mode, ad requests and a scene load. The mode is written to
 * SaveData before the loading sequence starts. Lockable modes go through StartMode, which loads at
 * once or leaves it to OfferUnlock, where the load waits for the rewarded ad's callback.
 */
#include "gameplay/flow/main_menu.h"

#include "ads/ads_manager.h"
#include "engine/host/application.h"
#include "engine/ui/control.h"
#include "gameplay/flow/loading_sequence.h"
#include "gameplay/flow/save_data.h"

namespace halvex {
namespace {

constexpr const char* kGameScene = "GamePlay";
constexpr int kMenuFrameRate = 60;

}  // namespace

void MainMenu::OnCreate() {
    Application::Get().targetFrameRate = kMenuFrameRate;
    AdsManager::HideMrec();
    AdsManager::HideBanner();
}

void MainMenu::Play() {
    if (AdsManager::RC_Inter_play_button) AdsManager::ShowInterstitilAd("Main_Menu");
    if (AdsManager::RC_Play_mrec) AdsManager::ShowMrec();
    AdsManager::SendAnalyticsEvents("Play_btn_clk");
    SaveData::currentGameMode = GameMode::Simple;
    StartSequence(LoadScene(kGameScene));
}

void MainMenu::PlayZombie() {
    // Designated initialisers have to follow the order of LockableMode's members.
    StartMode({.mode = GameMode::Zombie,
               .unlocked = AdsManager::isZombieModeUnlock,
               .showsMrec = AdsManager::RC_zombie_mod_mrec,
               .interstitial = "Zombie_Mode",
               .rewarded = "Unlock_Zombie",
               .event = "Zombie_Mode_clk"});
}

void MainMenu::PlayStuntMode() {
    StartMode({.mode = GameMode::Stunt,
               .unlocked = AdsManager::isMegaRampUnlock,
               .showsMrec = AdsManager::RC_mega_rmp_mrec,
               .interstitial = "Mega_Ramp_Mode",
               .rewarded = "unlock_mega_ramp",
               .event = "Mega_ramp_Mode_clk"});
}

void MainMenu::StartMode(const LockableMode& mode) {
    if (mode.unlocked || AdsManager::RC_mode_unlock) {
        SaveData::currentGameMode = mode.mode;
        if (mode.showsMrec) AdsManager::ShowMrec();
        // The interstitial belongs to the remote switch alone. A mode unlocked by a reward while
        // RC_mode_unlock is false loads without one.
        if (AdsManager::RC_mode_unlock) AdsManager::ShowInterstitilAd(mode.interstitial);
        StartSequence(LoadScene(kGameScene));
    } else {
        OfferUnlock(mode);
    }
    // Sent on both paths, so it counts presses of the button and not games started.
    AdsManager::SendAnalyticsEvents(mode.event);
}

void MainMenu::OfferUnlock(const LockableMode& mode) {
    // The mode is captured by value because the caller's LockableMode is a temporary that is gone
    // when the ad ends. The copy's reference members still refer to the AdsManager flags, so this
    // write unlocks the mode itself.
    const Callback<> unlockAndStart(this, [this, mode] {
        mode.unlocked = true;
        SaveData::currentGameMode = mode.mode;
        if (mode.showsMrec) AdsManager::ShowMrec();
        StartSequence(LoadScene(kGameScene));
    });
    AdPanel->SetActive(true);
    // Both modes share this button. Without the clearing, opening one offer and then the other
    // would leave two listeners, and one press would ask for two ads.
    yesBtn->listeners.Clear();
    yesBtn->listeners.Subscribe(
        this, [unlockAndStart, placement = mode.rewarded] { AdsManager::ShowRewardedAd(unlockAndStart, placement); });
}

void MainMenu::Setting() {
    if (AdsManager::RC_settings_mrec) AdsManager::ShowMrec();
    AdsManager::SendAnalyticsEvents("Setting_Clk");
}

void MainMenu::SettingClose() {
    // Hides it without asking the remote switch that Setting obeyed.
    AdsManager::HideMrec();
    AdsManager::ShowInterstitilAd("Setting_Close");
}

void MainMenu::Banner(bool show) {
    if (show) {
        AdsManager::ShowBanner();
    } else {
        AdsManager::HideBanner();
    }
}

void MainMenu::ShowAD(std::string_view placement) {
    AdsManager::ShowInterstitilAd(placement);
}

void MainMenu::SendEvent(std::string_view eventName) {
    AdsManager::SendAnalyticsEvents(eventName);
}

void MainMenu::Quit() {
    Application::Get().Quit();
}

void MainMenu::PrivacyPolicy() {
    Application::Get().OpenUrl(privacyPolicyAddress);
}

void MainMenu::RateUs() {
    Application::Get().OpenUrl("");
}

Sequence MainMenu::LoadScene(std::string sceneName) {
    return LoadBehindBar(std::move(sceneName), loadingPanel, loadingFillBar);
}

}  // namespace halvex
