#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/core/prefetch.h"

namespace halvex {
namespace {

constexpr int kMoveStages = 4;
// A thousand walkers still lie in the caches, where fetching what their moves reach adds a tenth to the instructions
// and costs more time than it saves. Ten thousand do not.
constexpr std::size_t kFetchedMovesFrom = 2048;
constexpr std::size_t kStageAhead = 2;                               ///< Animators between the stages of a fetch.
constexpr std::size_t kLookAhead = (kMoveStages + 1) * kStageAhead;  ///< Animators.

}  // namespace

void Animation::Add(Animator& animator) {
    animator.slot = static_cast<std::int32_t>(animators.size());
    animators.push_back(&animator);
}

void Animation::Remove(Animator& animator) {
    animators[animator.slot] = nullptr;
    hasGaps = true;
}

void Animation::CloseGaps() {
    std::erase(animators, nullptr);
    for (std::size_t i = 0; i < animators.size(); ++i) animators[i]->slot = static_cast<std::int32_t>(i);
}

void Animation::Run() {
    if (std::exchange(hasGaps, false)) CloseGaps();
    const float seconds = Time::Delta();
    const std::size_t count = animators.size();
    const auto at = [&](std::size_t i) { return i < count ? animators[i] : nullptr; };
    // Each animator moves its object, which reaches that object's colliders and children: so those are fetched in
    // stages too, one animator apart.
    const bool fetchMoves = count >= kFetchedMovesFrom;
    for (std::size_t i = 0; i < count; ++i) {
        if (const Animator* later = at(i + 2 * kLookAhead)) Prefetch(*later);
        if (const Animator* soon = at(i + kLookAhead)) Prefetch(soon->Object());
        for (int stage = 0; fetchMoves && stage < kMoveStages; ++stage) {
            if (const Animator* next = at(i + kLookAhead - (stage + 1) * kStageAhead))
                next->Object().PrefetchMove(stage);
        }
        if (animators[i]) animators[i]->Advance(seconds);
    }
}

}  // namespace halvex
