/*
 * Gives callers one shared object with a method for each kind of analytics event, whose bodies are
 * empty, so that a call records nothing. The object comes from the singleton base, which finds it
 * in the scene or makes it on first use and keeps it across scene loads. The only logic runs on
 * destruction, which calls the quit hook if the application is quitting.
 */
#pragma once

#include <string_view>

#include "ads/scaffolding/generic_singleton_class.h"
#include "engine/host/application.h"

namespace halvex {

/// A catalogue of analytics hooks that do nothing. The game's events go through `AdsManager::SendAnalyticsEvents`.
class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
public:
    // The base's `Instance` names the object that it creates after this, so it must stay public
    // and static.
    static constexpr std::string_view kTypeName = "AnalyticsManager";

    enum class rewardedstate {
        FREE_COINS,
        EXTRA_LIFE,
        POWER_INCREASE,
        HEALTH_INCREASE,
        UNLOCK_LEVEL,
        NO_VIDEO,
        UNLOCK_PLAYER,
        DOUBLE_COINS,
    };
    enum class levelState { LEVEL_STARTED, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };

    bool TimeSpentAnalytics = true;

    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    // Here and below, parameter names stay in comments: the signature still says what to pass,
    // without a warning about unused parameters.
    void HouseAdsNameEvent(std::string_view /*name*/) {}
    void HouseAds_SpecificGameEvent_Click(std::string_view /*name*/, std::string_view /*input*/) {}
    void otherads(int /*adcompany*/) {}
    void adsServed(std::string_view /*type*/) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool /*check*/) {}
    void characterUnlock(int /*characterId*/) {}
    void characterDeath(int /*levelId*/, int /*characterId*/) {}
    void OnApplicationQuit() {}
    void OnApplicationPause(bool /*pauseStatus*/) override {}
    void miniEvents(std::string_view /*events*/, std::string_view /*status*/) {}
    void userTimeSpent() {}
    void rewarded_watch(rewardedstate /*gamestate*/, int /*playerID*/, int /*levelno*/) {}
    void LevelStatus(levelState /*levelstate*/, int /*levelNumber*/) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(std::string_view /*loc*/) {}
    void InHouseLoadStatus(std::string_view /*loc*/) {}
    void languageSelect(std::string_view /*lang*/) {}
    void inAppPurchaseAnalytics(std::string_view /*itemName*/, bool /*status*/) {}
    void AutoFire(std::string_view /*itemName*/, bool /*status*/) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void NeverAskAgainForRemoveAds() {}
    void crossPromotionAnalysis(std::string_view /*status*/) {}

private:
    void OnDestroy() override {
        // Destruction alone does not mean that the game ends, since the base also destroys
        // duplicates.
        if (Application::Get().IsQuitting()) OnApplicationQuit();
    }
};

}  // namespace halvex
