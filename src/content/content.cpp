/*
 * Hands the engine all that the game provides: scene builders under their names, then layers,
 * pedestrian layers, cheat vehicles and rating dialogs. One table of names serves both
 * registration and the check of a requested name.
 */
#include "content/content.h"

#include <algorithm>
#include <array>
#include <functional>

#include "content/layers.h"
#include "content/models/vehicles/vehicles.h"
#include "content/pedestrians/pedestrians.h"
#include "content/scenes/ad_test_scene.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/screens/rating_dialogs.h"
#include "engine/scene/scenes.h"

namespace halvex {
namespace {

/// In the order of registration, the boot scene first.
constexpr std::array<std::string_view, 4> kSceneNames{"Boot", "MainMenu", "GamePlay", "AdTest"};

}  // namespace

void RegisterContent(const std::string& firstScene) {
    // Matched to kSceneNames by index, so both must change together. The lambda copies firstScene,
    // as the stored builder may run after the caller's string is gone.
    const std::array<std::function<void()>, kSceneNames.size()> builds{
        [firstScene] { BuildBootScene(firstScene); }, BuildMainMenuScene, BuildGameplayScene, BuildAdTestScene};
    for (std::size_t scene = 0; scene < kSceneNames.size(); ++scene) {
        Scenes::Register(std::string(kSceneNames[scene]), builds[scene]);
    }

    layers::Install();
    RegisterPedestrianLayers();
    RegisterCheatVehicles();
    RegisterRatingDialogs();
}

bool IsSceneName(std::string_view name) {
    return std::ranges::find(kSceneNames, name) != kSceneNames.end();
}

}  // namespace halvex
