#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace halvex {

class Button;
class Image;
enum class GameMode;

/// The controller of the "MainMenu" scene: it chooses the play mode, asks for the ads that go with each button, and
/// loads the game. Its operations are bound to the menu's buttons.
class MainMenu : public Component {
public:
    Ref<SceneObject> loadingPanel;
    Ref<Image> loadingFillBar;
    Ref<SceneObject> AdPanel;  ///< Offers a rewarded ad to unlock a mode. Only its own buttons close it.
    Ref<Button> yesBtn;
    std::string privacyPolicyAddress;  ///< Empty opens nothing.

    void Play();
    void PlayZombie();
    void PlayStuntMode();
    void Setting();
    void SettingClose();

    void Banner(bool show);
    void ShowAD(std::string_view placement);
    void SendEvent(std::string_view eventName);
    void Quit();
    void PrivacyPolicy();
    void PrivacyEvent() {}
    /// No store page is set, so it opens nothing.
    void RateUs();

    Sequence LoadScene(std::string sceneName);

private:
    /// A mode that may be locked behind a rewarded ad. It refers to the switches, which can change during the ad.
    struct LockableMode {
        GameMode mode;
        bool& unlocked;
        const bool& showsMrec;
        std::string_view interstitial;
        std::string_view rewarded;
        std::string_view event;
    };

    void OnCreate() override;

    void StartMode(const LockableMode& mode);
    void OfferUnlock(const LockableMode& mode);
};

}  // namespace halvex
