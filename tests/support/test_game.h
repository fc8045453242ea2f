#pragma once

#include <memory>
#include <string>

#include "app/game.h"
#include "support/test_engine.h"

namespace halvex {

class Playthrough;

struct TestGameOptions {
    std::string config = R"({"ads": {"fill": false}})";  ///< The player's config.json.
    std::string preferences;                             ///< preferences.json, unless empty.
    std::string firstScene = "MainMenu";
    std::uint64_t seed = 1;
    int width = 1280;  ///< Pixels of the unseen window, whose shape is the view's.
    int height = 720;
};

/// The whole game, from its boot scene on, undrawn and on a simulated clock.
class TestGame : public FrameRunner {
public:
    explicit TestGame(const TestGameOptions& options = {});
    ~TestGame();

    /// Plays lines of a playthrough script. A command that fails throws, which fails the test.
    void Play(const std::string& script);
    /// Goes through the menu into the city. `button` is "Play", "PlayZombie" or "PlayStunt"; ads must have no fill.
    void StartMode(const std::string& button = "Play");

private:
    void RunFrame() override { game.engine.RunFrame(); }

    std::unique_ptr<Playthrough> playthrough;  ///< Made before the game, to see all of its trace.

public:
    Game game;
};

}  // namespace halvex
