#pragma once

#include "engine/scene/component.h"
#include "kits/combat/damage.h"

namespace halvex {

/// The warhead of a `Projectile` on the same object: it hurts and throws what is round the point of impact.
class Blast : public Component {
public:
    int damage = 150;
    float radius = 6;  ///< Metres.
    LayerMask layers = kAllLayers;
    LayerMask uprooted;        ///< Whose kinematic bodies it sets free.
    float senderShare = 0.2f;  ///< The part of the damage that whoever fired it takes.
    float impulse = 9000;      ///< Newton seconds on a body at the centre.
    float maxKick = 9;         ///< Metres a second that this may add to a light body.

    /// Tells whether anything but the sender felt it.
    bool Detonate(const Vec3& centre, Ref<SceneObject> sender);

private:
    /// The part of the damage that is left at a distance, given as a fraction of the radius.
    virtual float Falloff(float distance) const = 0;
    virtual void Hit(SceneObject& target, const Damage& dealt) const = 0;
};

/// A hand weapon's: full damage in the inner third, fading towards the rim.
class Explosive final : public Blast {
    float Falloff(float distance) const override;
    void Hit(SceneObject& target, const Damage& dealt) const override;
};

/// A launcher's: full damage all the way out.
class LauncherExplosion final : public Blast {
    float Falloff(float /*distance*/) const override { return 1; }
    void Hit(SceneObject& target, const Damage& dealt) const override;
};

}  // namespace halvex
