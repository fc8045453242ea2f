/*
 * Turns two happenings in the city into analytics events: a pedestrian's death, counted in
 * `SaveData` and thinned out by milestones, and the player's entry into a trigger, sent under the
 * configured name.
 */
#include "gameplay/city/event_sender.h"

#include "ads/ads_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/city/milestones.h"
#include "gameplay/flow/save_data.h"

namespace halvex {

void EventSender::NPCKilledEvent() {
    CountTowardsMilestone(SaveData::npcKilled, "npc_", "_killed");
}

void EventSender::OnTriggerEnter(Collider& other) {
    if (!useTriggerEvent) return;
    const Ref<Rigidbody> body = other.AttachedBody();
    // The tag may sit on the collider's own object or on that of the body it belongs to, so a part
    // of the player without the tag still counts. A collider without a body is judged by its own
    // tag alone.
    if (other.Object().tag == "Player" || (body && body->Object().tag == "Player")) {
        AdsManager::SendAnalyticsEvents(eventName);
    }
}

}  // namespace halvex
