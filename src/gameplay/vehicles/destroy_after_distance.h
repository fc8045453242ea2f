#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Removes a vehicle that is out of view and far from the player, and gets the player out of one that has sunk. It sits
/// beside the renderer on one of the vehicle's parts.
class DestroyAfterDistance : public Component {
public:
    Ref<SceneObject> parent;  ///< The vehicle's top object.
    bool isInWater = false;

private:
    void OnStart() override { StartSequence(DistanceCheck()); }
    void OnVisibilityChanged(bool visible) override { isVisibile = visible; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Sequence DistanceCheck();
    void CheckUnseen();

    bool isVisibile = false;
};

}  // namespace halvex
