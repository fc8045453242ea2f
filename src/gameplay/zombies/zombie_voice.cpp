/*
 * Compares the animator's state from frame to frame and plays a clip on entering death, attack or
 * hit, with timed groans in between.
 */
#include "gameplay/zombies/zombie_voice.h"

#include "gameplay/zombies/zombie_animation.h"

namespace halvex {
namespace {

constexpr float kShortestSilence = 4;  ///< Seconds.
constexpr float kLongestSilence = 12;

}  // namespace

void ZombieVoice::OnEnable() {
    nextGroan = Time::Now() + random.Range(0.0f, kLongestSilence);
}

void ZombieVoice::OnUpdate() {
    using namespace zombie_animation;
    // Keeps last frame's state, so that a state lasting many frames sounds once.
    const AnimatorKey before = std::exchange(state, animator->CurrentState());
    const auto entered = [&](AnimatorKey name) { return state == name && before != name; };
    if (entered(kDieState)) return Utter(death);
    if (entered(kAttackState)) return Utter(attack);
    if (entered(kHitState) || (state != kDieState && Time::Reached(nextGroan))) Utter(groan);
}

void ZombieVoice::Utter(const AudioClip* clip) {
    throat->clip = clip;
    throat->pitch = random.Range(0.82f, 1.2f);
    throat->Play();
    // Any sound puts off the next timed groan: a snarl at 20 s moves it to between 24 and 32 s.
    nextGroan = Time::Now() + random.Range(kShortestSilence, kLongestSilence);
}

}  // namespace halvex
