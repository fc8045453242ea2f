#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "services/alerts.h"

namespace halvex {

/// Shows alerts one after the other on a card at the top of the screen. One that is asked for again before it has been
/// answered is not shown twice.
class LocalAlerts : public Alerts, public Tracked {
public:
    Ref<AlertPopup> Show(std::string_view title, std::string_view message) override;

private:
    struct Popup : AlertPopup {
        std::string title;
        std::string message;
    };

    void DrawFirst();
    void AnswerFirst();

    std::deque<std::unique_ptr<Popup>> popups;
    Ref<SceneObject> screen;
};

}  // namespace halvex
