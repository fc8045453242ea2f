/*
 * Each physics step closes a share of the gap that is left, so the approach slows down, and the
 * clamp prevents overshoot.
 */
#include "gameplay/boats/follow_target.h"

namespace halvex {

void FollowTarget::OnPhysicsStep() {
    if (!target) return;
    const float share = Clamp01(followSpeed * Clock::kPhysicsStep);
    Object().SetPosition(Lerp(Object().Position(), target->Position() + offset, share));
}

}  // namespace halvex
