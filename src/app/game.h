#pragma once

#include <memory>
#include <string>

#include "engine/loop/engine.h"

namespace halvex {

class Services;
struct Config;

struct GameOptions {
    EngineOptions engine;
    std::string firstScene = "MainMenu";  ///< What the boot loader opens.
};

/// The whole game: the engine, the services and the content. It starts in the boot scene.
class Game {
public:
    /// Throws, with a message of one line, for a bad config, an unknown scene or a window that cannot be opened.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine engine;

private:
    Game(const GameOptions& options, const Config& config);

    std::unique_ptr<Services> services;
};

}  // namespace halvex
