#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Keeps the phone's spawn point on clear, level ground near the player, and in view where there is a choice. It moves
/// its own object, and only while the phone is out.
class SpawnPointPlacer : public Component {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> phone;
    Vec3 room{3.8f, 3, 10};  ///< Metres that the largest vehicle needs.
    LayerMask ground;        ///< What a vehicle may be put on.
    LayerMask walls;         ///< What must not lie between the player and the vehicle.
    LayerMask obstacles;     ///< What it must not overlap.

private:
    void OnUpdate() override;
    Pose FindSpot() const;
    bool Settle(Pose& spot) const;
};

}  // namespace halvex
