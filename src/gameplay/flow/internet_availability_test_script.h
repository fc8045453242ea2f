#pragma once

#include "engine/scene/component.h"

namespace halvex {

class AlertPopup;

/// Looks at the network in every frame. Without one it shows an alert, and looks again when that is answered.
class InternetAvailabilityTestScript : public Component {
public:
    static inline Ref<InternetAvailabilityTestScript> instance;  ///< The latest.

    Ref<AlertPopup> alert;
    bool hasInternet = false;  ///< Not used.

    void CheckConnection();
    void Retry_Btn_Clicked() { CheckConnection(); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { CallLater(0, &InternetAvailabilityTestScript::Internet); }

    void Internet() { CheckConnection(); }
    void ShowNativeAlert();
    void OnAlertCompleteHandler(int buttonIndex);
};

}  // namespace halvex
