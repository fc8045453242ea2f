#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/flow/save_data.h"

namespace halvex {

namespace Tarnel::PedestrianSystem {
class PedestrianSystemComponent;
}
class CarCamera;
class CarController;
class HelicopterCamera;
class HelicopterController;
class IIteractable;
class Image;
class MotorbikeCamera;
class MotorbikeController;
class Text;
class TrafficComponent;
class VehicleInteraction;
class ZombieManager;

/// The hub of the "GamePlay" scene. It sets up the play mode, hands control between the player on foot and the
/// vehicles, runs the in-play interstitial's timer and leads back to the menu.
class GameController : public Component {
public:
    static inline Ref<GameController> Instance;

    /// The scene's value counts only when play did not start from the menu.
    GameMode currentGameMode = GameMode::Simple;
    float distanceToDestroyVehicles = 100;  ///< Metres from the player beyond which an unseen vehicle goes.
    Ref<Text> adTimerText;
    Ref<Text> powerUpCountText;
    Ref<SceneObject> adTimerPanel;
    Ref<SceneObject> enterBtn;  ///< Its first child is the watch-ad badge.
    Ref<Image> loadingFillBar;
    Ref<SceneObject> loadingPanel;
    Ref<VehicleInteraction> vehicleInteraction;  ///< Its object is the player.
    Ref<TrafficComponent> trafficComponent;
    Ref<SceneObject> cheatBtn;  ///< Its first child is the watch-ad badge.
    Ref<SceneObject> cheatPanel;
    Ref<SceneObject> cheatPanelImmersive;  ///< The native ad that is shown with the cheat panel.
    Ref<Tarnel::PedestrianSystem::PedestrianSystemComponent> pedestrianSystemComponent;
    Ref<ZombieManager> zombieManager;
    std::vector<Ref<SceneObject>> zombieModeElements;
    std::vector<Ref<SceneObject>> StuntModeCars;
    std::vector<Ref<SceneObject>> SimpleModeCars;
    std::vector<Ref<SceneObject>> simpleModeElements;  ///< Present in Simple and in Stunt mode.
    Pose stuntSpawnPoint;
    Ref<SceneObject> characterCamera;
    Ref<SceneObject> characterHudCanvas;
    Ref<CarCamera> carCamera;
    Ref<SceneObject> carHudCanvas;
    Ref<SceneObject> tankUiBtns;
    Ref<HelicopterCamera> heliCamera;
    Ref<SceneObject> HeliUI;
    Ref<SceneObject> bikeUI;
    Ref<MotorbikeCamera> bikeCamera;

    float adTimer = 0;              ///< Seconds of game time towards the in-play interstitial.
    Ref<IIteractable> iteractable;  ///< The vehicle trigger that the player stands in; the triggers write it.

    // Hand-overs: at most one camera and one HUD are active after each. None hands control to a player who has died.
    void SwitchToCarControll(CarController& vehicle);
    void SwitchToBike(MotorbikeController& bike);
    void SwitchToHelicopter(HelicopterController& helicopter);
    void SwitchToCharacter();
    void DisableCharacterElements();

    void UpdatePowerUpCount();
    /// For the player's death: whatever they drive stops answering them, and after eight seconds of slow motion the
    /// menu comes.
    void Dead();

    // For the HUD's buttons.
    void OnDoorBtnClick();
    void OnExitBtnClick();
    void MainMenu();
    void OnCheatBtnClick();
    void OnCheatPanelClose();
    void OnMobileLeave();
    void LaunchHelicopterWeapon();
    void SendEvent(const std::string& eventName);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetUpMode();
    /// Whichever vehicle the player was last handed stops answering the controls, and the vehicles' HUDs go.
    void TakeControlFromVehicles();
    void UnlockCheatPanel();
    void EndSlowMotion() const;
    Sequence ShowAD();
    Sequence DeadDelay();
    Sequence LoadScene(std::string sceneName);

    bool playerDead = false;
};

}  // namespace halvex
