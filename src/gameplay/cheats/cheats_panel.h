#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/cheats/vehicle_dictionary.h"

namespace halvex {

/// The list of cheat codes. A locked code shows as stars until a rewarded ad has revealed it for good.
class CheatsPanel : public Component {
public:
    std::vector<std::string> lockedCheats;
    /// The rows. Child 0 of each is the `Text` of the name and child 1 that of the code, which has the lock icon as its
    /// first child and the reveal `Button` somewhere below it.
    std::vector<Ref<SceneObject>> cheatBars;
    std::vector<VehicleDictionary> vehicleDictionary;  ///< At least one for each row.

private:
    void OnEnable() override;

    bool IsRevealed(const std::string& code) const;
    void Hide(SceneObject& codeLabel, const std::string& code);
};

}  // namespace halvex
