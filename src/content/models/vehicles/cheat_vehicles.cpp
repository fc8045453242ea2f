/*
 * Keeps one table that ties a cheat code to a resource path and a function that makes the vehicle,
 * and derives from it the code list, the locked codes and the registered resources. The rows that
 * CheatCodes returns hold just the path, so RegisterCheatVehicles has to run before that path is
 * looked up. Apart from the table, AddPhoneSpawnPoints sets up a placer with the layers it must
 * tell apart.
 */
#include "content/layers.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "content/models/vehicles/vehicles.h"
#include "content/palette.h"
#include "engine/scene/resources.h"
#include "gameplay/cheats/spawn_point_placer.h"

namespace halvex {
namespace {

using namespace palette;

constexpr Stay kStay = Stay::UntilLeftBehind;

struct Cheat {
    const char* code;
    const char* path;
    // A plain function pointer, which a lambda without captures converts to, lets the table be
    // constexpr; the template itself is made at the call.
    Template (*vehicle)();
    bool locked = false;
};

constexpr Cheat kCheats[] = {
    {"1111", "Vehicles/Saloon",
     [] {
         return CarTemplate({cars::kSaloon, kBlue}, kStay);
     }},
    {"2468", "Vehicles/Bike", [] { return BikeTemplate(kRed, kStay); }},
    {"7007", "Vehicles/Roadster",
     [] {
         return CarTemplate({cars::kRoadster, kYellow}, kStay);
     },
     true},
    {"4354", "Vehicles/Helicopter", [] { return HelicopterTemplate(kStay); }, true},
    {"8265", "Vehicles/Tank", [] { return TankTemplate(kStay); }, true},
    {"9110", "Vehicles/Police",
     [] {
         return CarTemplate({cars::kPolice, kNavy}, kStay);
     },
     true},
    {"8294", "Vehicles/Taxi",
     [] {
         return CarTemplate({cars::kTaxi, kYellow}, kStay);
     }},
    {"1212", "Vehicles/Hatchback",
     [] {
         return CarTemplate({cars::kHatchback, kPink}, kStay);
     }},
    {"4040", "Vehicles/OffRoader",
     [] {
         return CarTemplate({cars::kOffRoader, kOlive}, kStay);
     }},
    {"5150", "Vehicles/Pickup",
     [] {
         return CarTemplate({cars::kPickup, kRed}, kStay);
     }},
    {"3636", "Vehicles/Van",
     [] {
         return CarTemplate({cars::kVan, kMint}, kStay);
     }},
};

}  // namespace

std::vector<VehicleDictionary> CheatCodes() {
    std::vector<VehicleDictionary> rows;
    for (const Cheat& cheat : kCheats) rows.push_back({cheat.code, cheat.path});
    return rows;
}

// A subset of the codes that CheatCodes gives, in the same order: at present those of the
// roadster, helicopter, tank and police car.
std::vector<std::string> LockedCheatCodes() {
    std::vector<std::string> codes;
    for (const Cheat& cheat : kCheats) {
        if (cheat.locked) codes.emplace_back(cheat.code);
    }
    return codes;
}

void RegisterCheatVehicles() {
    // Calls each row's function once and files the result under the path that CheatCodes reports.
    for (const Cheat& cheat : kCheats) Resources::Add(cheat.path, cheat.vehicle());
}

SceneObject& AddPhoneSpawnPoints(SceneObject& player, SceneObject& phone) {
    // Created on its own rather than as a child of the player or the phone, which the placer is
    // merely given.
    SceneObject& points = SceneObject::Create("SpawnPoints");
    auto& placer = points.AddChild("SpawnPoint").AddComponent<SpawnPointPlacer>();
    placer.player = player;
    placer.phone = phone;
    placer.ground = {layers::kGround};
    placer.walls = {layers::kBuilding, layers::kBoundary};
    // Awnings and sunshades stop nothing that moves, but a rotor or a roof would be seen to pass through them.
    placer.obstacles =
        layers::kFooting | LayerMask{layers::kPlayer, layers::kPedestrian, layers::kRagDoll, layers::kEnemy,
                                     layers::kMetal,  layers::kBoundary,   layers::kCanopy};
    return points;
}

}  // namespace halvex
