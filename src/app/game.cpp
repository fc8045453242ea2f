#include "app/game.h"

#include <stdexcept>

#include "content/content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"
#include "services/services.h"

namespace halvex {

// The config is read first, so that a bad one opens no window.
Game::Game(const GameOptions& options) : Game(options, LoadConfig(options.engine.userFolder)) {}

Game::Game(const GameOptions& options, const Config& config)
    : dataFolder(options.engine.userFolder), engine(options.engine), services(std::make_unique<Services>(config)) {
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
