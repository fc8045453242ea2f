/*
 * Keeps a pool of cars and switches them on and off as the camera moves. The pool is built
 * inactive; the first update with a camera tries to fill the streets, and every such update then
 * looks after one car. That one is rebuilt if destroyed, placed if idle, or deactivated if done,
 * which returns it to the pool.
 */
#include "traffic/traffic_component.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "traffic/traffic_driver.h"

namespace halvex {
namespace {

constexpr float kNearestSpawn = 14;  ///< Metres from the camera.
constexpr float kCarRadius = 3.5f;
constexpr int kTriesAtTheStart = 10;

}  // namespace

void TrafficComponent::OnStart() {
    current = this;
    for (int i = 0; i < carCount; ++i) cars.push_back(MakeCar());
}

Ref<TrafficDriver> TrafficComponent::MakeCar() {
    // Built dormant, so that `traffic` is set and the car is inactive before it comes to life. It
    // has no lane until `TryToPlace` succeeds.
    SceneObject& car = BuildDormant(Random().Pick(designs), {}, Object());
    const Ref<TrafficDriver> driver = car.GetComponent<TrafficDriver>();
    driver->traffic = this;
    car.SetActive(false);
    BringToLife(car);
    return driver;
}

void TrafficComponent::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || cars.empty()) return;
    const Vec3 eye = camera->Object().Position();

    // The first frame is the only one in which a car may appear in view.
    if (!std::exchange(filled, true)) {
        for (const Ref<TrafficDriver>& car : cars) {
            for (int i = 0; i < kTriesAtTheStart && !car->IsRunning(); ++i) TryToPlace(*car, eye, true);
        }
    }

    // A reference, so that a new car takes the slot of the destroyed one. With 40 cars, each has
    // its turn every 40 frames.
    Ref<TrafficDriver>& car = cars[cursor++ % cars.size()];
    if (!car) {
        car = MakeCar();
    } else if (!car->IsRunning()) {
        TryToPlace(*car, eye, false);
    } else if (IsDone(*car, eye)) {
        car->Object().SetActive(false);
    }
}

void TrafficComponent::TryToPlace(TrafficDriver& car, const Vec3& eye, bool mayBeSeen) {
    const auto away = [&](int lane) { return Length(Flat(lanes[lane].PointAt(lanes[lane].Length() / 2) - eye)); };
    std::vector<int> nearby;
    for (int i = 0; i < std::ssize(lanes); ++i) {
        // Ways through a junction are left out, since a car placed there would not have been let
        // in.
        if (!lanes[i].junction && away(i) < spawnDistance) nearby.push_back(i);
    }
    if (nearby.empty()) return;

    // The nearer of two, since a car streets away makes nothing look busy.
    const int first = Random().Pick(nearby);
    const int second = Random().Pick(nearby);
    const int index = away(first) < away(second) ? first : second;
    const Lane& lane = lanes[index];
    const float distance = Random().Range(0.2f, 0.7f) * lane.Length();
    const Vec3 position = lane.PointAt(distance);
    if (Distance(position, eye) < kNearestSpawn || (!mayBeSeen && IsSeen(position))) return;
    // The box has half sizes: 3 metres wide and 22 long, it starts 0.2 above the lane and so
    // clears the road itself.
    const Pose room{position + kUp, LookRotation(lane.PointAt(distance + 1) - position)};
    if (!Physics::CheckBox(room, {1.5f, 0.8f, 11}, {obstacles})) car.Place(index, distance);
}

bool TrafficComponent::IsDone(const TrafficDriver& car, const Vec3& eye) const {
    const Vec3 position = car.Object().Position();
    const float distance = Length(Flat(position - eye));
    // With the defaults, a car goes even in plain view beyond 180 metres or after 90 seconds of
    // standing; beyond 120 metres or after 40 seconds it must be out of sight.
    if (distance > removeDistance * 1.5f || car.SecondsStanding() > patience) return true;
    return (distance > removeDistance || car.SecondsStanding() > unseenPatience) && !IsSeen(position);
}

bool TrafficComponent::IsSeen(const Vec3& position) const {
    const Camera& camera = *Camera::Main();
    // The margin counts a car as seen while its middle is up to 3.5 metres outside the view.
    return camera.GetFrustum().DepthOf(position) > -kCarRadius &&
           !Physics::Linecast(camera.Object().Position(), position + kUp * 1.5f, {scenery});
}

void TrafficComponent::TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders) {
    for (const Ref<TrafficDriver>& car : cars) {
        if (car) car->Forget(colliders);
    }
}

}  // namespace halvex
