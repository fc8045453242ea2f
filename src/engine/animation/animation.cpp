#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/core/prefetch.h"

namespace halvex {
namespace {

constexpr std::size_t kLookAhead = 4;  ///< Animators.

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
    for (std::size_t i = 0; i < count; ++i) {
        if (const Animator* later = at(i + 2 * kLookAhead)) Prefetch(*later);
        if (const Animator* soon = at(i + kLookAhead)) Prefetch(soon->Object());
        if (animators[i]) animators[i]->Advance(seconds);
    }
}

}  // namespace halvex
