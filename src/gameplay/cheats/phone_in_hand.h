#pragma once

#include "engine/scene/component.h"

namespace halvex {

class MobilePhone;
class WeaponSelection;

/// While the phone is out, the hands are busy: the digits dial instead of choosing weapons, and the play controls are
/// put away. It sits on the phone's screen, and opens the phone on its keypad.
class PhoneInHand : public Component {
public:
    Ref<MobilePhone> phone;
    Ref<WeaponSelection> weapons;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetHandsFree(bool free);
};

}  // namespace halvex
