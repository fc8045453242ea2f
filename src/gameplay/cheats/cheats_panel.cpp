/*
 * Fills the rows of the cheat list each time the panel is enabled, pairing row i with entry i of
 * the dictionary. A locked code goes to `Hide`, which binds its button to a rewarded ad. The ad's
 * callback stores the reveal, and `IsRevealed` finds it at the next enabling.
 */
#include "gameplay/cheats/cheats_panel.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "engine/host/preferences.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace halvex {
namespace {

void ShowCode(SceneObject& codeLabel, const std::string& text, bool locked) {
    codeLabel.GetComponent<Text>()->text = text;
    codeLabel.Child(0).SetActive(locked);
}

}  // namespace

void CheatsPanel::OnEnable() {
    for (std::size_t i = 0; i < cheatBars.size(); ++i) {
        const VehicleDictionary& row = vehicleDictionary.at(i);
        cheatBars[i]->Child(0).GetComponent<Text>()->text = row.DisplayName();
        SceneObject& codeLabel = cheatBars[i]->Child(1);
        if (IsRevealed(row.vehicleCode)) {
            ShowCode(codeLabel, row.vehicleCode, false);
        } else {
            Hide(codeLabel, row.vehicleCode);
        }
    }
}

// The code itself is the preference key, so a listed code that is changed later counts as locked
// again.
bool CheatsPanel::IsRevealed(const std::string& code) const {
    const bool locked = std::find(lockedCheats.begin(), lockedCheats.end(), code) != lockedCheats.end();
    return !locked || Preferences::GetBool(code);
}

void CheatsPanel::Hide(SceneObject& codeLabel, const std::string& code) {
    ShowCode(codeLabel, "****", true);
    const Callback<> reveal(&codeLabel, [&codeLabel, code] {
        Preferences::SetBool(code, true);
        ShowCode(codeLabel, code, false);
    });
    Event<>& listeners = codeLabel.GetComponentInChildren<Button>()->listeners;
    // `OnEnable` can come here again for the same row, and without this a press would also run the
    // earlier subscription.
    listeners.Clear();
    listeners.Subscribe(this, [reveal, code] { AdsManager::ShowRewardedAd(reveal, code + "_Unlocked"); });
}

}  // namespace halvex
