/*
 * Switches between the phone's screens, edits the dialled text and logs the outcome of a code.
 * Most openings go through `ShowOnly`, while the cheats screen has its own rule. Both outcomes
 * lead back to the buttons screen, the correct one only while a vehicle type is set.
 */
#include "gameplay/cheats/phone_call_cheats_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace halvex {

void PhoneCallCheatsManager::OnStart() {
    audioSource = GetComponent<AudioSource>();
}

void PhoneCallCheatsManager::ShowOnly(const Ref<SceneObject>& shown) {
    for (const auto& screen : {MainScreen, ButtonsScreen, ContactsScreen, CheatsScreeen, CallingScreen, EmailScreen}) {
        // Every screen is written, not just the new one, so the result does not depend on which
        // were open before.
        screen->SetActive(screen == shown);
    }
}

void PhoneCallCheatsManager::OpenCheatsPanel() {
    CheatsScreeen->SetActive(true);
    for (const auto& screen : {MainScreen, ButtonsScreen, CallingScreen, EmailScreen}) screen->SetActive(false);
}

void PhoneCallCheatsManager::PressDigitButton(std::string_view digit) {
    ButtonInputField->text += digit;
}

void PhoneCallCheatsManager::RemoveDigitButtonField() {
    if (!ButtonInputField->text.empty()) ButtonInputField->text.pop_back();
}

void PhoneCallCheatsManager::PerformCorrectTask() {
    CallLater(0.5f, &PhoneCallCheatsManager::ClosePhonePanel);
    CallLater(0.2f, &PhoneCallCheatsManager::CheatActivatedPanel);

    // `none` is the last enumerator, so this test means that a type is chosen. A type added after
    // `none` would fail it.
    if (vehicleType < SpawnVehicleType::none) {
        if (DD) {
            if (vehicleType >= SpawnVehicleType::Helicopter) Log::Info("index {}", index);
            // `DD` must be emptied before the call below: the second pass then takes the other
            // branch, and the recursion ends after one level.
            DD = {};
            PerformCorrectTask();
        } else {
            // The number is the enumerator's value, counted from 1, so Goat logs "CorrectCode3".
            Log::Info("CorrectCode{}", static_cast<int>(vehicleType));
            SceneObject::Create("New Object");
            OpenButtonsPanel();
        }
    }
    Log::Info("AdCounter_{}", AdCounter);
}

void PhoneCallCheatsManager::PerformWrongTask() {
    Log::Info("WrongCode");
    OpenButtonsPanel();
}

}  // namespace halvex
