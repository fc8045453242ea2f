#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace halvex {

/// Keeps the phone's spawn point on clear, level ground near the player, and in view where there is a choice. It moves
/// its own object, and only while the phone is out. A vehicle that is delivered there gets a spot of its own size.
class SpawnPointPlacer : public Component {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> phone;
    Vec3 room{3.8f, 3, 10};  ///< Metres kept clear at the point while the phone is out, for most vehicles.
    LayerMask ground;        ///< What a vehicle may be put on.
    LayerMask walls;         ///< What must not lie between the player and the vehicle.
    LayerMask obstacles;     ///< What it must not overlap: lamp posts, palms and awnings as much as walls.

    /// Where the vehicle fits, with room above it, and open sky for one that flies: this point when it is clear, else
    /// the nearest clear spot round it in the main camera's view, tried in a fixed order; the nearest out of view when
    /// none is in view, and this point when there is none at all. The vehicle's whole outline counts, a rotor's disc
    /// included. The vehicle may be dormant, and is best measured unturned; the search passes over its own colliders.
    Pose SpotFor(SceneObject& vehicle) const;

private:
    void OnUpdate() override;
    Pose FindSpot() const;
    /// Puts the spot on the ground, and tells whether an outline in its own frame, from the ground up, fits there.
    bool Settle(Pose& spot, const Bounds& outline, const SceneObject* vehicle = nullptr) const;
};

}  // namespace halvex
