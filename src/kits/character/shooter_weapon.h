#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/character/character_animation.h"
#include "kits/character/third_person_camera.h"

namespace halvex {

/// How a firearm handles.
struct WeaponHandling {
    character_animation::Hold hold = character_animation::Hold::Pistol;
    float interval = 0.25f;  ///< Seconds from shot to shot while the trigger is held.
    float spread = 0;        ///< Degrees by which a shot from the hip may stray; an aimed one strays a third of that.
    float kick = 1;          ///< Degrees that a shot throws the view up.
    float shake = 0.2f;      ///< From 0 to 1.
    Framing sights{.fieldOfView = 44, .distance = 2.4f, .side = 0.68f, .height = 1.72f};
    bool scoped = false;  ///< Whether the sights are a telescope.
};

/// A firearm, on the object that shows it. It never runs out of rounds.
class ShooterWeapon : public Component {
public:
    WeaponHandling handling;
    Template projectile;  ///< Carries a `Projectile`.
    const AudioClip* shotSound = nullptr;
    Ref<SceneObject> muzzleFlash;  ///< Active for a moment after each shot.
    Ref<SceneObject> loadedRound;  ///< Optional: a round that can be seen, and is gone until the next is ready.

    bool IsReady() const { return Time::Reached(readyTime); }
    /// Fires along the pose's forward axis, ready or not.
    void Shoot(const Pose& from, SceneObject& shooter, Callback<> onFelt);

private:
    void EndFlash();
    void Reload();

    double readyTime = 0;
};

}  // namespace halvex
