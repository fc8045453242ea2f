/*
 * Puts the whole city together and registers its parts with one GameController. Cameras, vehicles
 * and the player go into the controller's own fields, while things that belong to one mode go into
 * its lists of mode elements. The helpers fill those fields and lists, and BuildGameplayScene
 * fixes their order: the controller, the city, the player, then whatever needs them.
 */
#include "content/scenes/gameplay_scene.h"

#include "content/city/city.h"
#include "content/city/sites.h"
#include "content/harbour/harbour_craft.h"
#include "content/models/player.h"
#include "content/models/vehicles/vehicles.h"
#include "content/pedestrians/pedestrians.h"
#include "content/pedestrians/walkways.h"
#include "content/scenes/zombie_mode.h"
#include "content/screens/hud/hud.h"
#include "content/sounds/backdrop.h"
#include "content/sounds/sounds.h"
#include "content/traffic/traffic.h"
#include "engine/audio/audio_mixer.h"
#include "gameplay/flow/fps.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/car/car_camera.h"
#include "kits/combat/health_controller.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/launcher/pool.h"
#include "kits/motorbike/motorbike_controller.h"
#include "traffic/traffic_component.h"

namespace halvex {
namespace {

void HandToController(const PlayerRig& player, GameController& game) {
    game.vehicleInteraction = player.object->GetComponent<VehicleInteraction>();
    game.characterCamera = player.camera;
    game.stuntSpawnPoint = sites::kStuntStart.ToPose();
    // The component is used at once, so the player must already carry a HealthController here. Its
    // death is what calls Dead on the controller.
    player.object->GetComponent<HealthController>()->onDead.Subscribe(&game, &GameController::Dead);
}

// Parked cars and stunt cars are kept in separate lists, so that the controller can treat the two
// modes apart.
void AddVehicles(GameController& game) {
    game.SimpleModeCars = AddParkedVehicles();
    game.StuntModeCars = AddStuntVehicles();
    game.carCamera = AddCarCamera().GetComponent<CarCamera>();
    game.bikeCamera = AddBikeCamera().GetComponent<MotorbikeCamera>();
    game.heliCamera = AddHelicopterCamera().GetComponent<HelicopterCamera>();
}

void AddStreetLife(GameController& game) {
    // The walkways are laid first, as the inner call, because traffic needs the crossings that
    // they return.
    game.trafficComponent = AddTraffic(sites::kCity, AddWalkways(sites::kCity));
    game.pedestrianSystemComponent = AddPedestrians();
    game.simpleModeElements.emplace_back(game.trafficComponent->Object());
    game.simpleModeElements.emplace_back(game.pedestrianSystemComponent->Object());
}

void AddSoundscape(GameController& game) {
    // Appends to lists that other steps fill too.
    game.simpleModeElements.emplace_back(AddSoundBackdrop(sounds::kCityAmbience, AudioMixer::kSound));
    game.simpleModeElements.emplace_back(AddSoundBackdrop(sounds::kCityMusic, AudioMixer::kMusic));
    game.zombieModeElements.emplace_back(AddSoundBackdrop(sounds::kZombieMusic, AudioMixer::kMusic));
}

}  // namespace

void BuildGameplayScene() {
    // The controller comes to life first: it chooses what else does, and the others look it up as they wake.
    auto& game = SceneObject::Create("GameController").AddComponent<GameController>();
    game.Object().AddComponent<FPS>();
    SceneObject::Create("Pool").AddComponent<PoolManager>();

    AddCity();

    const PlayerRig player = AddPlayer(sites::kPlayerStart.ToPose());
    HandToController(player, game);

    AddVehicles(game);

    AddStreetLife(game);

    game.zombieManager = AddZombies(*player.object);
    // This assignment replaces the whole list, so it must come before AddSoundscape appends the
    // zombie music. The other way round, the music would drop out of the mode.
    game.zombieModeElements = {game.zombieManager->Object()};

    AddHarbourCraft();

    AddSoundscape(game);

    // Comes last, as it is given a controller whose fields the steps above have filled.
    AddHud(game, player);
}

}  // namespace halvex
