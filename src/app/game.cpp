#include "app/game.h"

#include <stdexcept>

#include "content/content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"
#include "services/services.h"

namespace halvex {

Game::Game(const GameOptions& options)
    : engine(options.engine), services(std::make_unique<Services>(LoadConfig(options.engine.userFolder))) {
    RegisterContent(options.firstScene);
    if (!Scenes::Exists(options.firstScene)) {
        throw std::invalid_argument("There is no scene named \"" + options.firstScene + "\".");
    }
    SceneLoader::Get().LoadFirst();
}

Game::~Game() {
    engine.ClearScene();
}

}  // namespace halvex
