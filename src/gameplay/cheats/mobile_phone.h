#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/cheats/vehicle_dictionary.h"

namespace halvex {

class TextInput;
class Text;
struct Template;

/// The phone on which cheat codes are dialled. A code from the table spawns its vehicle and switches the phone's own
/// object off. The phone's buttons are bound to the operations.
class MobilePhone : public Component {
public:
    Ref<SceneObject> playerControlls;    ///< The on-screen controls, shown again after a spawn.
    Ref<SceneObject> spawnPointsParent;  ///< Vehicles appear at its first child.
    Ref<TextInput> inputField;           ///< The dialled digits.
    std::vector<VehicleDictionary> vehicleDictionary;
    Ref<SceneObject> dailScreen;  ///< The keypad.
    Ref<SceneObject> callScreen;
    Ref<Text> statusText;

    void DigitPress(std::string_view value);
    void ClearDigit();
    /// Each of the two screens is shown exactly when it is `screen`.
    void ActiveGameObejct(Ref<SceneObject> screen);
    void Call();

private:
    void Spawn(const Template& vehicle, const std::string& displayName);
};

}  // namespace halvex
