#include "content/content.h"

#include "content/layers.h"
#include "content/models/vehicles/vehicles.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "engine/scene/scenes.h"

namespace halvex {

void RegisterContent([[maybe_unused]] const std::string& firstScene) {
    Scenes::Register("Boot", [firstScene] { Scenes::Load(firstScene); });

    Scenes::Register("MainMenu", BuildMainMenuScene);

    layers::Install();
    RegisterCheatVehicles();
    Scenes::Register("GamePlay", BuildGameplayScene);
}

}  // namespace halvex
