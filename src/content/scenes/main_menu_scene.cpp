/*
 * Creates the menu component first, since the screen is built around it, and then adds the
 * backdrop and the music.
 */
#include "content/scenes/main_menu_scene.h"

#include "content/scenes/menu_backdrop.h"
#include "content/screens/main_menu_screen.h"
#include "content/sounds/backdrop.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_mixer.h"
#include "gameplay/flow/main_menu.h"
#include "services/services.h"

namespace halvex {

void BuildMainMenuScene() {
    auto& menu = SceneObject::Create("MainMenu").AddComponent<MainMenu>();
    // Filled in before the screen is built, from the config that the services hold.
    menu.privacyPolicyAddress = Services::Get().config.privacyPolicyUrl;
    AddMainMenuScreen(menu);
    AddMenuBackdrop();
    AddSoundBackdrop(sounds::kMenuMusic, AudioMixer::kMusic);
}

}  // namespace halvex
