#pragma once

#include <memory>
#include <string>

#include "engine/host/folder_lock.h"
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
    /// Throws, with a message of one line, for a bad config, a data folder that another copy uses, an unknown scene or
    /// a window that cannot be opened.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const FolderLock dataFolder;  ///< Taken before anything is written there, and held to the end.
    Engine engine;

private:
    Game(const GameOptions& options, const Config& config);

    std::unique_ptr<Services> services;
};

}  // namespace halvex
