#pragma once

#include <fmt/core.h>

#include "content/layers.h"
#include "content/models/player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "kits/character/shooter_manager.h"
#include "kits/character/shooter_weapon.h"
#include "kits/combat/health_controller.h"
#include "kits/launcher/pool.h"
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {

/// Writes what weapons do to it to the trace: "Crate ApplyDamage 35", "Crate OnHit 35".
class HitRecorder : public Component, public IDamageable, public IHitable {
public:
    using IHitable::OnHit;
    void ApplyDamage(float damage) override { Trace::Write(fmt::format("{} ApplyDamage {}", Object().name, damage)); }
    void OnHit(float damage) override { Trace::Write(fmt::format("{} OnHit {}", Object().name, damage)); }
};

/// The game's player at the origin of empty ground, facing +z, with no HUD.
class Arena : public TestEngine {
public:
    enum Weapon { kFists, kHandGun, kAk47, kSniperRifle, kRocketLauncher };

    Arena() {
        layers::Install();
        LoadScene([this] {
            SceneObject::Create("Pool").AddComponent<PoolManager>();
            AddFlatGround(layers::kGround);
            rig = AddPlayer({});
        });
        RunFrames(3);
    }

    template <class T>
    T& Player() const {
        return *rig.object->GetComponent<T>();
    }
    Vec3 PlayerPosition() const { return rig.object->Position(); }

    void Equip(Weapon weapon) const {
        rig.weapons[weapon]->Object().SetActive(true);
        Player<ShooterManager>().SetRightWeapon(weapon == kFists ? nullptr : &rig.weapons[weapon]->Object());
    }

    /// Holds a key for that long, and for a frame at least.
    void Press(Key key, float seconds = 0) {
        Input::SendKey(key, true);
        RunFrames(1);
        Run(seconds);
        Input::SendKey(key, false);
        RunFrames(1);
    }

    /// A box that stands on `foot`.
    static SceneObject& AddBlock(const std::string& name, const Vec3& foot, const Vec3& size,
                                 int layer = layers::kBuilding) {
        return AddSolid(name, BoxShape{size}, {foot + kUp * (size.y / 2)}, layer).Object();
    }
    /// The same, with a `HitRecorder`.
    static SceneObject& AddTarget(const std::string& name, const Vec3& foot, const Vec3& size,
                                  int layer = layers::kProp) {
        return AddBlock(name, foot, size, layer).AddComponent<HitRecorder>().Object();
    }

    PlayerRig rig;
};

}  // namespace halvex
