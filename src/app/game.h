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
    /// Throws, with a message of one line, for an unknown scene, a bad config, a window that cannot be opened or a
    /// data folder that cannot be taken, such as one that another copy uses. A start that is refused leaves the data
    /// folder as it was.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Throws as the constructor does for options that can never start, and touches nothing.
    static void CheckOptions(const GameOptions& options);

    Engine engine;

private:
    Game(const GameOptions& options, const Config& config);

    std::unique_ptr<Services> services;
};

}  // namespace halvex
