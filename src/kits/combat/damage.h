#pragma once

#include "engine/scene/scene_object.h"

namespace halvex {

/// One blow, shot or blast, as a `HealthController` takes it.
struct Damage {
    int damageValue = 0;
    Ref<SceneObject> sender;  ///< Who dealt it, when that is known.
};

/// A component with hit points. Weapons look for it on the object of the collider that they hit.
class IDamageable {
public:
    virtual void ApplyDamage(float damage) = 0;

protected:
    ~IDamageable() = default;
};

/// A component that only reacts to being hit by a shot or a blast.
class IHitable {
public:
    virtual void OnHit() {}
    virtual void OnHit(float /*damage*/) {}

protected:
    ~IHitable() = default;
};

/// A component whose object stays for a while after its death. Shots then pass it by, and it draws no aim.
class IMortal {
public:
    virtual bool IsDead() const = 0;

protected:
    ~IMortal() = default;
};

}  // namespace halvex
