#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Shows a menu mode's ad badge for as long as the mode is locked. The remote switch may arrive while the menu is up,
/// and a reward may unlock the mode meanwhile.
class LockMark : public Component {
public:
    Ref<SceneObject> badge;
    const bool* unlocked = nullptr;  ///< The mode's unlock for this run, such as `AdsManager::isZombieModeUnlock`.

private:
    void OnUpdate() override;
};

}  // namespace halvex
