#include "gameplay/flow/internet_availability_test_script.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "services/services.h"

namespace halvex {

void InternetAvailabilityTestScript::CheckConnection() {
    // A retry while the check is running must not start a second one, which would show every alert twice.
    CancelCalls(&InternetAvailabilityTestScript::Internet);
    if (Device::InternetReachability() != Reachability::NotReachable) {
        return CallLater(0, &InternetAvailabilityTestScript::Internet);
    }
    Log::Info("No internet connection");
    ShowNativeAlert();
}

void InternetAvailabilityTestScript::ShowNativeAlert() {
    alert = Services::Get().alerts->Show("No Internet Connection", "Check Your Internet Connection And Try Again.");
    if (alert) alert->completed.Subscribe(this, &InternetAvailabilityTestScript::OnAlertCompleteHandler);
}

void InternetAvailabilityTestScript::OnAlertCompleteHandler(int /*buttonIndex*/) {
    if (alert) alert->completed.Unsubscribe(this, &InternetAvailabilityTestScript::OnAlertCompleteHandler);
    CheckConnection();
}

}  // namespace halvex
