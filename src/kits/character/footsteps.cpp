/*
 * Gives the feet their sounds and dust. Jumps, dashes and landings arrive as events of the
 * controller, while steps are read off the progress of the move animation.
 */
#include "kits/character/footsteps.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "kits/character/character_animation.h"
#include "kits/character/third_person_controller.h"
#include "kits/launcher/pool.h"

namespace halvex {

namespace anim = character_animation;

void Footsteps::OnCreate() {
    controller = GetComponent<ThirdPersonController>();
    animator = GetComponent<Animator>();
    controller->onJumped.Subscribe(this, [this] { Stamp(jumpSound); });
    controller->onDashed.Subscribe(this, [this] { Stamp(dashSound); });
    controller->onLanded.Subscribe(this, [this](float speed) {
        // Volume follows the landing speed: nothing up to 2, half at 4, full from 8 on.
        if (speed > 2) Stamp(landSound, Clamp01(speed / 8));
    });
}

void Footsteps::OnUpdate() {
    if (animator->CurrentState() != anim::kMoveState) return;
    // Halves the cycle: progress 0.3 gives 0 and 0.6 gives 1. It is stored before the tests below,
    // so that a change in the air or at a standstill is dropped, not heard late.
    const int last = std::exchange(step, static_cast<int>(animator->StateProgress() * 2));
    const float speed = Length(controller->Velocity());
    if (step == last || speed < 0.5f || !controller->IsGrounded()) return;
    // Only steps well above running speed raise dust. Slower ones are just heard, at volume 0.7
    // for a speed of 3.
    if (speed > anim::kRunSpeed + 1) {
        Stamp(stepSound);
    } else {
        Audio::PlayAt(stepSound, Object().Position(), 0.4f + speed / 10);
    }
}

void Footsteps::Stamp(const AudioClip* sound, float volume) {
    Audio::PlayAt(sound, Object().Position(), volume);
    Spawn(dust, Object().WorldPose());
}

}  // namespace halvex
