/*
 * This boots the whole game in a temporary folder and steers it by script. The player's files are
 * written first, then the game starts on them, and `Play` hands parsed commands to the
 * playthrough, which drives the engine.
 */
#include "support/test_game.h"

#include <fstream>

#include "app/playthrough/playthrough.h"

namespace halvex {
namespace {

// Called while `game` is being initialized, so the files are in place before the game can read
// them. An empty option writes no file at all.
GameOptions Prepare(const std::filesystem::path& folder, const TestGameOptions& options) {
    if (!options.config.empty()) std::ofstream(folder / "config.json") << options.config;
    if (!options.preferences.empty()) std::ofstream(folder / "preferences.json") << options.preferences;
    return {{.userFolder = folder, .seed = options.seed, .width = options.width, .height = options.height},
            options.firstScene};
}

}  // namespace

TestGame::TestGame(const TestGameOptions& options)
    : playthrough(std::make_unique<Playthrough>(options.seed)), game(Prepare(folder.path, options)) {}

// Defined here because `unique_ptr` needs the complete `Playthrough` to delete it, and the header
// merely declares it.
TestGame::~TestGame() = default;

void TestGame::Play(const std::string& script) {
    playthrough->Run(game.engine, ParseScript(script));
}

void TestGame::StartMode(const std::string& button) {
    Play("expect scene MainMenu\ntap " + button + "\nexpect scene GamePlay");
}

}  // namespace halvex
