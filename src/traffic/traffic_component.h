#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "traffic/lane.h"
#include "urban/road_traffic.h"

namespace halvex {

class TrafficDriver;

/// The road traffic of a scene: a pool of cars that are put on the lanes round the main camera, out of its sight, and
/// taken off again when they are far away or stuck.
class TrafficComponent : public Component, public Tarnel::UrbanSystem::Internal::IRoadTraffic {
public:
    std::vector<Lane> lanes;
    std::vector<Template> designs;  ///< Each carries a `TrafficDriver`.
    int carCount = 40;
    float spawnDistance = 105;   ///< Metres from the camera within which cars appear.
    float removeDistance = 120;  ///< Metres beyond which they go.
    float unseenPatience = 40;   ///< Seconds that a car may stand before it goes, when nobody is looking.
    float patience = 90;         ///< The same, in plain view.
    LayerMask scenery;           ///< What hides a car from the camera.
    LayerMask obstacles;         ///< What cars brake for, and do not appear in.

    /// Some are inactive, and one that was destroyed reads as empty until it is replaced.
    const std::vector<Ref<TrafficDriver>>& Cars() const { return cars; }

    bool IsInitialized() const override { return IsRunning() && !cars.empty(); }
    void TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<TrafficDriver> MakeCar();
    void TryToPlace(TrafficDriver& car, const Vec3& eye, bool mayBeSeen);
    bool IsDone(const TrafficDriver& car, const Vec3& eye) const;
    bool IsSeen(const Vec3& position) const;

    std::vector<Ref<TrafficDriver>> cars;
    std::size_t cursor = 0;  ///< One car is looked after in each frame.
    bool filled = false;
};

}  // namespace halvex
