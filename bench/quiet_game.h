#pragma once

#include <fstream>

#include "app/game.h"
#include "engine/host/temporary_folder.h"
#include "engine/scene/scenes.h"
#include "gameplay/flow/save_data.h"

namespace halvex {

/// The whole game, just arrived in the city, with no ad to pause it or cover the view.
class QuietGame {
public:
    explicit QuietGame(GameMode mode) : game({.engine{.userFolder = WithoutAds(folder)}, .firstScene = "GamePlay"}) {
        SaveData::isFromMenu = true;
        SaveData::currentGameMode = mode;
        while (Scenes::ActiveName() != "GamePlay") RunFrames(1);
    }

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) game.engine.RunFrame();
    }
    void Draw() { game.engine.Draw(); }

private:
    static const std::filesystem::path& WithoutAds(const TemporaryFolder& folder) {
        std::ofstream(folder.path / "config.json") << R"({"ads": {"fill": false}})";
        return folder.path;
    }

    TemporaryFolder folder;
    Game game;
};

}  // namespace halvex
