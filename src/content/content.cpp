#include "content/content.h"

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

void RegisterContent(const std::string& firstScene) {
    Scenes::Register("Boot", [firstScene] { BuildBootScene(firstScene); });

    Scenes::Register("MainMenu", BuildMainMenuScene);

    layers::Install();
    RegisterPedestrianLayers();
    RegisterCheatVehicles();
    Scenes::Register("GamePlay", BuildGameplayScene);

    Scenes::Register("AdTest", BuildAdTestScene);
    RegisterRatingDialogs();
}

}  // namespace halvex
