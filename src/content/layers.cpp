/*
 * Turns a table of layer pairs into the physics engine's collision settings. Install first
 * switches every pair off and then switches on those in the table, so a layer without a row meets
 * just what other rows name it in.
 */
#include "content/layers.h"

#include "engine/physics/physics.h"

namespace halvex::layers {
namespace {

struct Row {
    int layer;
    LayerMask meets;
};

/// Each meeting is listed once, and holds both ways. What is not listed passes through.
constexpr Row kMatrix[] = {
    {kPlayer,
     {kProp, kGround, kBuilding, kPedestrian, kEnemy, kEnterVolume, kVehicle, kMetal, kWater, kZone, kBoat,
      kEnemyWeapon, kBoundary}},
    {kVehicle,
     {kProp, kGround, kBuilding, kPedestrian, kRagDoll, kEnemy, kVehicle, kMetal, kWater, kZone, kBoat, kBoundary}},
    {kPedestrian, {kProp, kBuilding, kPedestrian}},
    {kEnemy, {kProp, kGround, kBuilding, kEnemy, kMetal, kWater, kBoundary, kEnemyFence}},
    {kWeapon, {kProp, kFightTrigger, kEnemy, kVehicle, kMetal}},
    {kRagDoll, {kProp, kGround, kBuilding, kBoat, kBoundary}},
    {kMetal, {kProp, kGround, kBuilding, kEnterVolume, kMetal, kBoundary}},
    {kProp, {kProp, kGround, kBuilding, kBoundary}},
    {kBoat, {kProp, kGround, kBuilding, kBoat, kBoom}},
};

}  // namespace

// Clearing has to come first, or it would wipe the table's entries. Stopping at `other <= layer`
// visits each pair once, a layer with itself included, which is enough as a meeting holds both
// ways.
void Install() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        for (int other = 0; other <= layer; ++other) Physics::SetLayersMeet(layer, other, false);
    }
    for (const Row& row : kMatrix) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (row.meets.Contains(other)) Physics::SetLayersMeet(row.layer, other, true);
        }
    }
}

}  // namespace halvex::layers
