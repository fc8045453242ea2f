/*
 * Runs a play session from set-up to the return to the menu. Creation settles the mode in
 * `SaveData`, from which `SetUpMode` reads it. Each frame then polls the door and exit keys and
 * feeds `adTimer`, which starts the countdown to an interstitial. Death sets `playerDead`, which
 * blocks both keys' actions and tells `EndSlowMotion` that there is a time scale to restore.
 */
#include "gameplay/flow/game_controller.h"

#include "ads/ads_manager.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "gameplay/flow/loading_sequence.h"
#include "gameplay/vehicles/iteractable.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/car/car_scene_manager.h"

namespace halvex {
namespace {

constexpr int kAdCountdown = 4;  ///< Seconds.
constexpr float kDeathTimeScale = 0.3f;
constexpr float kDeathWait = 8;  ///< Seconds of real time.

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

}  // namespace

void GameController::OnCreate() {
    if (!Instance) Instance = this;
    AdsManager::ShowBanner();
    AdsManager::HideMrec();
    // The badge shows only while the button still costs an ad: not yet unlocked, and the remote
    // switch on.
    cheatBtn->Child(0).SetActive(!SaveData::IsCheatBtnUnlocked() && AdsManager::RC_Rewarded_cheats_unlk_ad);
    // The menu's choice wins; otherwise the scene's value is written back. Either way this must
    // come before `SetUpMode`, which looks only at `SaveData`.
    if (SaveData::isFromMenu) {
        currentGameMode = SaveData::currentGameMode;
    } else {
        SaveData::currentGameMode = currentGameMode;
    }
    enterBtn->SetActive(false);
    SetUpMode();
    UpdatePowerUpCount();
    CarSceneManager::touchControl = true;
}

void GameController::SetUpMode() {
    const GameMode mode = SaveData::currentGameMode;
    SetAllActive(zombieModeElements, mode == GameMode::Zombie);
    // Stunt mode shares the simple elements and differs in its cars and in where the player
    // starts.
    SetAllActive(simpleModeElements, mode != GameMode::Zombie);
    SetAllActive(SimpleModeCars, mode == GameMode::Simple);
    SetAllActive(StuntModeCars, mode == GameMode::Stunt);
    if (mode == GameMode::Stunt) vehicleInteraction->Object().SetPose(stuntSpawnPoint);
}

void GameController::OnUpdate() {
    if (Input::WasPressed(Key::E)) OnDoorBtnClick();
    if (Input::WasPressed(Key::R)) OnExitBtnClick();

    adTimer += Time::Delta();
    // While no interstitial is available the timer runs on past its limit, so the countdown starts
    // in the first frame that has one.
    if (adTimer >= static_cast<float>(AdsManager::RC_Inter_timer_ad) && AdsManager::IsInterstitialAvailable()) {
        StartSequence(ShowAD());
        // Without this reset the next frame would start a second countdown.
        adTimer = 0;
    }
}

Sequence GameController::ShowAD() {
    adTimerText->text = "AD In " + std::to_string(kAdCountdown);
    adTimerPanel->SetActive(true);
    // Four waits of a second each: the label goes from 4 to 3, 2 and 1, and the panel closes in
    // the same step that writes 0.
    for (int count = kAdCountdown - 1; count >= 0; --count) {
        co_await Wait(1);
        adTimerText->text = "AD In " + std::to_string(count);
    }
    adTimerPanel->SetActive(false);
    // Drops the seconds gathered during the countdown, so the next interval is measured from the
    // ad.
    adTimer = 0;
    AdsManager::ShowInterstitilAd("GamePlay_Timer_AD");
}

void GameController::UpdatePowerUpCount() {
    const int count = SaveData::PowerUpCount();
    powerUpCountText->text = count < 1 ? "AD" : std::to_string(count);
}

void GameController::OnDoorBtnClick() {
    enterBtn->SetActive(false);
    // The E key works anywhere, not just at a vehicle, so there may be nothing to interact with.
    if (iteractable && !playerDead) iteractable->Interact();
}

void GameController::OnExitBtnClick() {
    if (!playerDead) vehicleInteraction->ExitVehicle();
}

void GameController::OnCheatBtnClick() {
    cheatPanelImmersive->SetActive(AdsManager::RC_im_cheat_code);
    if (SaveData::IsCheatBtnUnlocked() || !AdsManager::RC_Rewarded_cheats_unlk_ad) {
        cheatPanel->SetActive(true);
        AdsManager::SendAnalyticsEvents("Cheat_Btn_clk");
    } else {
        AdsManager::ShowRewardedAd({this, &GameController::UnlockCheatPanel}, "Cheat_Btn_clk");
    }
    if (!SaveData::isFromMenu) cheatPanel->SetActive(true);
}

// Runs as the rewarded ad's callback. The stored unlock sends later presses down the direct branch
// of `OnCheatBtnClick`, and the badge is hidden here because otherwise only `OnCreate` sets it.
void GameController::UnlockCheatPanel() {
    cheatPanel->SetActive(true);
    SaveData::SetCheatBtnUnlocked(true);
    cheatBtn->Child(0).SetActive(false);
    AdsManager::SendAnalyticsEvents("Cheat_Btn_clk");
}

void GameController::OnCheatPanelClose() {
    if (AdsManager::RC_inter_cht_cod_pnl_leave) AdsManager::ShowInterstitilAd("Cheat_Panel_Leave");
}

void GameController::OnMobileLeave() {
    if (AdsManager::RC_Inter_mobl_leave) AdsManager::ShowInterstitilAd("MobileLeave");
}

void GameController::SendEvent(const std::string& eventName) {
    AdsManager::SendAnalyticsEvents(eventName);
}

void GameController::MainMenu() {
    if (AdsManager::RC_Inter_back_button) AdsManager::ShowInterstitilAd("Back_Btn");
    if (AdsManager::RC_back_btn_mrec) AdsManager::ShowMrec();
    AdsManager::SendAnalyticsEvents("Back_Btn_clk");
    // The menu can be chosen during the slow motion of a death, which must not carry over into the
    // next scene.
    EndSlowMotion();
    StartSequence(LoadScene("MainMenu"));
}

void GameController::Dead() {
    playerDead = true;
    vehicleInteraction->AbandonEntry();
    TakeControlFromVehicles();
    StartSequence(DeadDelay());
    Time::SetScale(kDeathTimeScale);
}

Sequence GameController::DeadDelay() {
    if (AdsManager::RC_back_btn_mrec) AdsManager::ShowMrec();
    AdsManager::SendAnalyticsEvents("player_dead");
    // Real time, because at a scale of 0.3 eight seconds of game time would last about 27.
    co_await WaitRealTime(kDeathWait);
    EndSlowMotion();
    StartSequence(LoadScene("MainMenu"));
}

void GameController::OnDestroy() {
    // The player may die behind the loading bar, with no time left to wait it out.
    EndSlowMotion();
}

// Leaves the time scale alone while the player lives, since only `Dead` changes it here. It may
// run more than once, as on leaving for the menu and again in `OnDestroy`.
void GameController::EndSlowMotion() const {
    if (playerDead) Time::SetScale(1);
}

Sequence GameController::LoadScene(std::string sceneName) {
    return LoadBehindBar(std::move(sceneName), loadingPanel, loadingFillBar);
}

}  // namespace halvex
