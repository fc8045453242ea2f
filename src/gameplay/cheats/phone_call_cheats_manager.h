#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace halvex {

class AudioSource;
class TextInput;
class Text;

/// A second phone of six screens, whose buttons are bound to these operations. It takes digits, but what a code leads
/// to is only logged: no vehicle spawns through it.
class PhoneCallCheatsManager : public Component {
public:
    enum class SpawnVehicleType {
        Bezerker = 1,
        DZClassic,
        Goat,
        Minari,
        Palamino,
        StangAggressive,
        SUV,
        Helicopter,
        Bike,
        none
    };

    Ref<SceneObject> MainScreen;
    Ref<SceneObject> ButtonsScreen;
    Ref<TextInput> ButtonInputField;
    Ref<SceneObject> ContactsScreen;
    Ref<SceneObject> CheatsScreeen;
    Ref<SceneObject> EmailScreen;
    Ref<SceneObject> CallingScreen;
    Ref<Text> callingText;
    SpawnVehicleType vehicleType = SpawnVehicleType::none;
    Ref<AudioSource> audioSource;  ///< Taken from its own object at start.
    Ref<SceneObject> DD;           ///< Let go of by the next correct code.
    int index = 0;
    int AdCounter = 0;

    void OpenMainPanel() { ShowOnly(MainScreen); }
    void OpenButtonsPanel() { ShowOnly(ButtonsScreen); }
    void OpenContactsPanel() { ShowOnly(ContactsScreen); }
    void OpenCallingPanel() { ShowOnly(CallingScreen); }
    void OpenEmailPanel() { ShowOnly(EmailScreen); }
    /// Leaves the contacts as they are.
    void OpenCheatsPanel();

    void PressDigitButton(std::string_view digit);
    void RemoveDigitButtonField();
    void CallButtonPerson() {}
    void ClosePhonePanel() {}
    void CheatActivatedPanel() {}

    void PerformCorrectTask();
    void PerformWrongTask();

private:
    void OnEnable() override { OpenMainPanel(); }
    void OnStart() override;

    void ShowOnly(const Ref<SceneObject>& shown);
};

}  // namespace halvex
