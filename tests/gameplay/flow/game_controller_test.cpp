/*
 * Plays whole games to check how the controller sets up a mode, passes control between the player
 * and the vehicles, and copes with ads, death and going back to the menu. A test starts a mode
 * first, since GameController::Instance and the player found through it are needed by what
 * follows. Input goes in as script lines or direct calls, and the results are read from the
 * controller, the scene and the time scale.
 */
#include "gameplay/flow/game_controller.h"

#include "ads/ads_manager.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "gameplay/zombies/zombie_manager.h"
#include "kits/car/car_scene_manager.h"
#include "kits/combat/health_controller.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/motorbike/motorbike_controller.h"
#include "support/test_game.h"

namespace halvex {
namespace {

// Reached through the controller's vehicleInteraction, so it may be called only while a
// GameController is in the scene.
SceneObject& Player() {
    return GameController::Instance->vehicleInteraction->Object();
}

// An empty list fails, because the loop would otherwise pass without having looked at anything.
void ExpectAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    EXPECT_FALSE(objects.empty());
    for (const auto& object : objects) EXPECT_EQ(object->IsActive(), active) << object->name;
}

struct ModeCase {
    const char* button;
    GameMode mode;
};

class Modes : public testing::TestWithParam<ModeCase> {};

TEST_P(Modes, EachHasItsOwnObjectsAndRunsWithoutAnError) {
    TestGame game;
    game.StartMode(GetParam().button);
    const GameController& controller = *GameController::Instance;
    const GameMode mode = GetParam().mode;
    EXPECT_EQ(controller.currentGameMode, mode);
    ExpectAllActive(controller.zombieModeElements, mode == GameMode::Zombie);
    // The simple elements serve the stunt mode as well, so they are tested against Zombie, whereas
    // each list of cars belongs to a single mode.
    ExpectAllActive(controller.simpleModeElements, mode != GameMode::Zombie);
    ExpectAllActive(controller.SimpleModeCars, mode == GameMode::Simple);
    ExpectAllActive(controller.StuntModeCars, mode == GameMode::Stunt);
    // Checked in both directions: the player is within 0.5 of the stunt spawn point in Stunt, and
    // must not be in the other modes.
    EXPECT_EQ(Distance(Player().Position(), controller.stuntSpawnPoint.position) < 0.5f, mode == GameMode::Stunt);
    game.Run(3);
    EXPECT_EQ(game.trace.Matching("error *"), std::vector<std::string>{});
}

// The button's name also becomes the end of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, Modes,
                         testing::Values(ModeCase{"Play", GameMode::Simple}, ModeCase{"PlayZombie", GameMode::Zombie},
                                         ModeCase{"PlayStunt", GameMode::Stunt}),
                         [](const auto& row) { return row.param.button; });

TEST(GameController, StartedDirectlyItKeepsTheScenesModeAndOpensTheCheatsWithoutAnAd) {
    // Zombie is stored before the game starts straight in the GamePlay scene, so finding Simple
    // afterwards shows that the stored mode was replaced.
    SaveData::currentGameMode = GameMode::Zombie;
    TestGame game({.firstScene = "GamePlay"});
    game.Play("expect scene GamePlay");
    EXPECT_EQ(SaveData::currentGameMode, GameMode::Simple);
    GameController::Instance->OnCheatBtnClick();
    EXPECT_TRUE(GameController::Instance->cheatPanel->IsActive());
    EXPECT_FALSE(SaveData::IsCheatBtnUnlocked());
}

TEST(GameController, EachHandOverLeavesOneCameraAndOneHudAndMovesTheZombiesCentre) {
    TestGame game;
    game.StartMode();
    GameController& controller = *GameController::Instance;
    // Goes through the four cameras and four HUDs and wants an object active exactly when it is
    // the given camera or HUD. One left on by the previous hand-over therefore fails too. The
    // centre is the object that the zombie manager must now hold as its player: the car itself,
    // the camera for the bike and the helicopter, or the player on foot.
    const auto expectInControl = [&](SceneObject& camera, Ref<SceneObject> hud, SceneObject& centre) {
        for (const Ref<SceneObject>& each :
             {controller.characterCamera, controller.characterHudCanvas, controller.carHudCanvas, controller.bikeUI,
              controller.HeliUI, Ref<SceneObject>(controller.carCamera->Object()),
              Ref<SceneObject>(controller.bikeCamera->Object()), Ref<SceneObject>(controller.heliCamera->Object())}) {
            EXPECT_EQ(each->IsActive(), each.Get() == &camera || each == hud) << each->name << " with " << camera.name;
        }
        EXPECT_EQ(controller.zombieManager->player.Get(), &centre);
    };
    // Run after each vehicle, so the next hand-over starts from the character and not from another
    // vehicle.
    const auto handBack = [&] {
        controller.SwitchToCharacter();
        expectInControl(*controller.characterCamera, controller.characterHudCanvas, Player());
    };

    CarController& car = *Scenes::Find("Car")->GetComponent<CarController>();
    controller.SwitchToCarControll(car);
    expectInControl(controller.carCamera->Object(), controller.carHudCanvas, car.Object());
    EXPECT_TRUE(car.canControl && car.IsEngineRunning());
    EXPECT_EQ(CarSceneManager::activePlayerVehicle.Get(), &car);
    handBack();
    EXPECT_FALSE(car.canControl);

    MotorbikeController& bike = *Scenes::FindFirst<MotorbikeController>();
    controller.SwitchToBike(bike);
    expectInControl(controller.bikeCamera->Object(), controller.bikeUI, controller.bikeCamera->Object());
    handBack();
    EXPECT_TRUE(bike.activeControl) << "the bike clears this itself";

    HelicopterController& helicopter = *Scenes::FindFirst<HelicopterController>();
    controller.SwitchToHelicopter(helicopter);
    expectInControl(controller.heliCamera->Object(), controller.HeliUI, controller.heliCamera->Object());
    handBack();
    EXPECT_TRUE(helicopter.canControl) << "the helicopter clears this itself";
}

TEST(GameController, TheTimerKeepsGrowingWhileNoInterstitialIsAvailable) {
    TestGame game;
    game.StartMode();
    // A limit of 1 is passed well within the 3 seconds of waiting, so the panel stays shut for
    // want of an ad, not of time. The timer must then be near 3, which it could not be if it had
    // started again at 1.
    AdsManager::RC_Inter_timer_ad = 1;
    EXPECT_FALSE(game.RunUntil([] { return GameController::Instance->adTimerPanel->IsActive(); }, 3));
    EXPECT_GT(GameController::Instance->adTimer, 2.9f);
}

TEST(GameController, ADeadPlayerCannotEnterAVehicle) {
    TestGame game;
    game.StartMode();
    game.Play("goto Car\nwait 0.5");
    // Without a vehicle in reach, key E would do nothing for a living player either, and the last
    // check would prove nothing.
    ASSERT_TRUE(GameController::Instance->iteractable);
    Player().GetComponent<HealthController>()->Kill();
    game.Play("key E\nwait 1");
    EXPECT_FALSE(GameController::Instance->vehicleInteraction->currentVehicle);
}

TEST(GameController, GoingBackDuringTheDeathWaitRestoresTime) {
    TestGame game;
    game.StartMode();
    Player().GetComponent<HealthController>()->Kill();
    // The slowed scale of 0.3 is confirmed before Back is tapped, so the 1 found in the menu is a
    // real return and not a scale that had stayed normal.
    game.Play("wait 1\nprint timescale\nexpect print timescale 0.3\ntap Back");
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 1.2f));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(GameController, DyingBehindTheLoadingBarDoesNotSlowTheMenu) {
    TestGame game;
    game.StartMode();
    // The reverse order of the test above: Back comes first, so the death falls while the menu is
    // already loading.
    game.Play("tap Back");
    Player().GetComponent<HealthController>()->Kill();
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 5));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace halvex
