/*
 * Collects dialled digits in the input field and, on `Call`, looks the whole text up in the table
 * of codes. A match goes on to `Spawn`, either from a rewarded ad's callback or directly, as the
 * remote switches decide. `Spawn` places the vehicle, reports it and hands the screen back to the
 * play controls.
 */
#include "gameplay/cheats/mobile_phone.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "gameplay/cheats/spawn_point_placer.h"

namespace halvex {
namespace {

constexpr Color kFailure{1, 0, 0};
constexpr Color kSuccess{0, 1, 0};

void Show(Text& label, const char* status, Color color) {
    label.text = status;
    label.style.color = color;
}

}  // namespace

void MobilePhone::DigitPress(std::string_view value) {
    inputField->text += value;
}

void MobilePhone::ClearDigit() {
    // `pop_back` on an empty string is undefined, so clearing an empty field must stop here.
    if (!inputField->text.empty()) inputField->text.pop_back();
}

void MobilePhone::ActiveGameObejct(Ref<SceneObject> screen) {
    dailScreen->SetActive(screen == dailScreen);
    callScreen->SetActive(screen == callScreen);
}

void MobilePhone::Call() {
    ActiveGameObejct(callScreen);
    Show(*statusText, "Calling...", kWhite);
    // Takes the text and empties the field in one step, so the next number starts afresh whether
    // or not this one matches.
    const std::string dialled = std::exchange(inputField->text, {});

    const auto row = std::find_if(vehicleDictionary.begin(), vehicleDictionary.end(),
                                  [&dialled](const VehicleDictionary& each) { return each.vehicleCode == dialled; });
    if (row == vehicleDictionary.end()) return Show(*statusText, "Code Not Matched", kFailure);

    // Known before any ad is shown, so that nobody watches one for nothing.
    const Template* vehicle = Resources::Load<Template>(row->vehiclePath);
    if (!vehicle) return Log::Error("There is no vehicle template at \"{}\".", row->vehiclePath);

    // The callback holds its own copies of the template and the name, as a rewarded ad may run it
    // after this call has returned.
    const Callback<> spawn(this, [this, original = *vehicle, name = row->DisplayName()] { Spawn(original, name); });
    // The rewarded ad takes precedence and receives the spawn as its callback. Without it the
    // vehicle comes at once, and the interstitial, if switched on, is shown first but does not
    // decide whether it comes.
    if (AdsManager::RC_mobl_spwn) return AdsManager::ShowRewardedAd(spawn, "mobileSpawn");
    if (AdsManager::RC_mobl_spwn_inter) AdsManager::ShowInterstitilAd("MobileLeave");
    spawn();
}

void MobilePhone::Spawn(const Template& vehicle, const std::string& displayName) {
    Show(*statusText, "Code Matched", kSuccess);
    const SceneObject& point = spawnPointsParent->Child(0);
    if (const Ref<SpawnPointPlacer> placer = point.GetComponent<SpawnPointPlacer>()) {
        // Measured unturned, so that its outline is no larger than it is.
        SceneObject& copy = BuildDormant(vehicle, {point.Position()});
        // The order matters: the spot is chosen from the built copy's own outline, so the copy
        // must exist before the search and be moved before it comes to life.
        copy.SetPose(placer->SpotFor(copy));
        BringToLife(copy);
    } else {
        Instantiate(vehicle, point.WorldPose());
    }
    // The name is the last segment of the path, so a path ending in "/Goat" sends
    // "Goat_generated".
    AdsManager::SendAnalyticsEvents(displayName + "_generated");
    Object().SetActive(false);
    playerControlls->SetActive(true);
}

}  // namespace halvex
