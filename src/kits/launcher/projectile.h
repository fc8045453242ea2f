#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/combat/targeting.h"

namespace halvex {

/// A bullet, shell or rocket. It flies straight along its forward axis and tests the line that it covers each frame.
/// With a `Blast` on its object it explodes after the hit. Its object carries a `PoolMember`.
class Projectile : public Component {
public:
    int damage = 20;     ///< To what it strikes; with none, only its blast is felt.
    float speed = 250;   ///< Metres a second.
    float range = 250;   ///< Metres.
    float impulse = 30;  ///< Newton seconds on a loose body that it hits.
    TargetLayers layers;
    Template impactEffect;  ///< Faces out of the surface.
    Template figureEffect;  ///< In its place on a figure, when there is one.
    Ref<SceneObject> model;
    float streakLength = 0;  ///< Metres to which a model that trails one metre behind is drawn out; 0 leaves it alone.
    float linger = 0;  ///< Seconds that it stays after the impact, for the `ParticleEffect` on its object to fade.

    /// Puts a copy of the template in the air. It passes through `sender`, and calls `onFelt` if it hurts something.
    static void Launch(const Template& original, const Pose& pose, SceneObject& sender, Callback<> onFelt = {});

private:
    void OnUpdate() override;
    void ShowModel();
    void Strike(const RayHit& hit);
    /// Tells whether the target felt it.
    bool Pierce(const RayHit& hit) const;
    void Finish();
    void Return();

    Ref<SceneObject> sender;
    Callback<> onFelt;
    float flown = 0;  ///< Metres.
    bool flying = false;
};

}  // namespace halvex
