#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halvex {

/// Sends analytics events from the world: the player's entering a place, and a pedestrian's death.
class EventSender : public Component {
public:
    bool useTriggerEvent = false;  ///< Whether each entry of the player into this object's trigger sends `eventName`.
    std::string eventName;

    void NPCKilledEvent();

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace halvex
