#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace halvex {

/// Gives sound to what the zombie on its object does: it groans now and then, snarls as it strikes and rattles as it
/// dies.
class ZombieVoice : public Component {
public:
    explicit ZombieVoice(std::uint64_t seed) : random(seed) {}

    Ref<AudioSource> throat;
    const AudioClip* groan = nullptr;
    const AudioClip* attack = nullptr;
    const AudioClip* death = nullptr;

private:
    void OnCreate() override { animator = GetComponent<Animator>(); }
    void OnEnable() override;
    void OnUpdate() override;
    void Utter(const AudioClip* clip);

    RandomStream random;
    Ref<Animator> animator;
    AnimatorKey state;
    double nextGroan = 0;  ///< Game time.
};

}  // namespace halvex
