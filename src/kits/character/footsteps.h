#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace halvex {

class Animator;
class ThirdPersonController;

/// What is heard and seen of a character's feet: steps, jumps, landings and the start of a dash.
class Footsteps : public Component {
public:
    const AudioClip* stepSound = nullptr;
    const AudioClip* jumpSound = nullptr;
    const AudioClip* landSound = nullptr;
    const AudioClip* dashSound = nullptr;
    Template dust;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Stamp(const AudioClip* sound, float volume = 1);

    Ref<ThirdPersonController> controller;
    Ref<Animator> animator;
    int step = 0;  ///< Of the walk cycle: a foot lands whenever it changes.
};

}  // namespace halvex
