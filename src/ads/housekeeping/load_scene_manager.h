#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace halvex {

/// Leaves the boot scene after a fixed time, whether or not analytics and ads have started by then.
class LoadSceneManager : public Component {
public:
    float delay = 3;  ///< Seconds of game time.
    std::string sceneName = "MainMenu";

    void LoadScene() { Scenes::Load(sceneName); }

private:
    void OnStart() override { CallLater(delay, &LoadSceneManager::LoadScene); }
};

}  // namespace halvex
