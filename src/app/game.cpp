#include "app/game.h"

#include <stdexcept>

#include "content/content.h"
#include "engine/scene/scene_loader.h"
#include "services/services.h"

namespace halvex {
namespace {

/// The options are checked and the config is read first, so that a start that they refuse opens no window.
const GameOptions& Checked(const GameOptions& options) {
    Game::CheckOptions(options);
    return options;
}

}  // namespace

Game::Game(const GameOptions& options) : Game(options, LoadConfig(Checked(options).engine.userFolder)) {}

Game::Game(const GameOptions& options, const Config& config)
    : engine(options.engine), services(std::make_unique<Services>(config)) {
    RegisterContent(options.firstScene);
    SceneLoader::Get().LoadFirst();
}

void Game::CheckOptions(const GameOptions& options) {
    if (!IsSceneName(options.firstScene)) {
        throw std::invalid_argument("There is no scene named \"" + options.firstScene + "\".");
    }
}

Game::~Game() {
    engine.ClearScene();
}

}  // namespace halvex
