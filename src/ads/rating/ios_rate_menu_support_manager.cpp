#include "ads/rating/ios_rate_menu_support_manager.h"

namespace halvex {

void IOSRateMenuSupportManager::OnStart() {
    Time::SetScale(0);
    ShowOk(false);
}

void IOSRateMenuSupportManager::OnUpdate() {
    Time::SetScale(0);
    if (timer >= 0) timer -= 1.2f * Time::UnscaledDelta();
    if (timer < 0) ShowOk(true);
}

void IOSRateMenuSupportManager::ShowOk(bool show) const {
    txt_Loading->Object().SetActive(!show);
    txt_Ok->Object().SetActive(show);
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    // The menu lasts to the end of the frame, and its update must not stop time again meanwhile.
    SetEnabled(false);
    Time::SetScale(1);
    Object().Destroy();
}

}  // namespace halvex
