/*
 * Hides the badge once either the unlock or the remote switch is true.
 */
#include "gameplay/flow/lock_mark.h"

#include "ads/ads_manager.h"

namespace halvex {

void LockMark::OnUpdate() {
    badge->SetActive(!*unlocked && !AdsManager::RC_mode_unlock);
}

}  // namespace halvex
