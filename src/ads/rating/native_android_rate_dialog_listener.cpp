/*
 * Runs a star rating: opening it stops game time and locks the rate button, and a tap on a star
 * stores its index and unlocks the button. Rating or postponing then sets time running again and
 * destroys the dialog. A high rating first starts the store review through the ad controller, if
 * there is one.
 */
#include "ads/rating/native_android_rate_dialog_listener.h"

#include <charconv>

#include "ads/ad_constants.h"
#include "ads/controller/ad_controller.h"
#include "ads/rating/inapp_review_manager.h"
#include "engine/core/log.h"
#include "engine/host/installation.h"

namespace halvex {

void NativeAndroidRateDialogListener::OnStart() {
    Time::SetScale(0);
    rateButton->interactable = false;
    title->text = fmt::format("Enjoying {}", Installation::kProductName);
}

void NativeAndroidRateDialogListener::starsClicked(Ref<SceneObject> starIndex) {
    const std::string& name = starIndex->name;
    int chosen = 0;
    const auto [stop, error] = std::from_chars(name.data(), name.data() + name.size(), chosen);
    // The whole name must be a number: "3" gives 3, while "3 (1)" stops early and is refused, with
    // the earlier choice kept.
    if (error != std::errc() || stop != name.data() + name.size()) {
        return Log::Error("The star \"{}\" is not named after its index.", name);
    }

    index = chosen;
    // With index 2, stars 0 to 2 light up, yet the rating is not high, which takes 3 or more.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i <= index ? activeStar : passiveStar;
    rateButton->interactable = true;
    if (IsHighRating()) finalPanel->SetActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    if (IsHighRating()) {
        AdConstants::IsAdWasShowing = true;
        const Ref<AdController> controller = AdController::instance;
        if (controller && controller->iapInstance) controller->iapInstance->showRateMenu();
        AdConstants::userHasRatedApp();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    Time::SetScale(1);
    Object().Destroy();
}

}  // namespace halvex
