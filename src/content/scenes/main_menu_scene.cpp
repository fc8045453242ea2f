#include "content/scenes/main_menu_scene.h"

#include "content/scenes/menu_backdrop.h"
#include "content/screens/main_menu_screen.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "gameplay/flow/main_menu.h"
#include "services/services.h"

namespace halvex {
namespace {

/// Starts the music only after `Settings` has applied a stored mute, so that none of it slips out.
class MenuMusic : public Component {
    void OnStart() override {
        CallLater(0.2f, [this] { GetComponent<AudioSource>()->Play(); });
    }
};

void AddMusic() {
    auto& music = SceneObject::Create("MenuMusic").AddComponent<MenuMusic>().Object().AddComponent<AudioSource>();
    music.clip = &sounds::kMenuMusic;
    music.group = AudioMixer::kMusic;
    music.loop = true;
    music.spatial = false;
}

}  // namespace

void BuildMainMenuScene() {
    auto& menu = SceneObject::Create("MainMenu").AddComponent<MainMenu>();
    menu.privacyPolicyAddress = Services::Get().config.privacyPolicyUrl;
    AddMainMenuScreen(menu);
    AddMenuBackdrop();
    AddMusic();
}

}  // namespace halvex
