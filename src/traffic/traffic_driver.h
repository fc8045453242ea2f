#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace halvex {

struct AudioClip;
class AudioSource;
class Junction;
class Lane;
class Rigidbody;
class TrafficComponent;
class VehicleTrigger;

/// Drives a car of the traffic, whose body is kinematic, along the lanes. It brakes for whatever is ahead, waits its
/// turn at junctions, pulls round what will not move, and gives way to a crash before it finds its lane again.
class TrafficDriver : public Component {
public:
    Ref<TrafficComponent> traffic;
    float length = 4.4f;        ///< Metres from bumper to bumper.
    float wheelRadius = 0.34f;  ///< Metres.
    Ref<SceneObject> wheels;    ///< Its children spin, and the first two steer.
    Ref<SceneObject> brakeLights;
    Ref<AudioSource> engine;
    const AudioClip* horn = nullptr;

    /// Puts it on a street's lane and activates it.
    void Place(int laneIndex, float distanceAlong);
    float Speed() const { return speed; }
    float SecondsStanding() const { return standing; }
    /// Stops waiting for any of these.
    void Forget(std::span<const Ref<Collider>> colliders);

private:
    static constexpr float kPassingOffset = 3.4f;  ///< Metres to the left of its lane.

    void OnCreate() override;
    void OnDisable() override { LeaveJunction(); }
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Deciding, a few times a second: traffic_driver_route.cpp.
    void Think();
    void LookAhead();
    void AskForJunction();
    void PullRound();
    void EnterLane(int index);
    void LeaveJunction();
    const Lane& LaneAt(int index) const;
    /// The middle of its lane, that many metres ahead.
    Vec3 PathAhead(float metres) const;
    /// Metres from its front bumper to the end of its lane.
    float ToLaneEnd() const;

    // Moving, every step.
    float WantedSpeed() const;
    void Drive(float seconds);
    void Slide(float seconds);
    void Show(float turned, bool braking);

    Ref<Rigidbody> body;
    Ref<VehicleTrigger> door;  ///< Empty on a car that cannot be taken over.
    int lane = 0;
    int nextLane = 0;
    float distance = 0;  ///< Of its middle, along the lane.
    float speed = 0;
    float haste = 1;     ///< Its share of the speed limit.
    float standing = 0;  ///< Seconds.
    float accosted = 0;  ///< Seconds for which the player has been at its door.
    int stepsToThink = 0;

    Ref<Junction> junction;  ///< The one that has let it in.
    Ref<Collider> obstacle;
    float gap = 0;      ///< Metres that it may go before the obstacle.
    float passing = 0;  ///< Metres that it has yet to go in the opposite lane.
    double nextHorn = 0;

    Vec3 offset = kZero;  ///< From the middle of the lane.
    float yaw = 0;
    Vec3 skid = kZero;  ///< Its velocity after a crash.
    float spin = 0;     ///< Degrees a second.
    float dazed = 0;    ///< Seconds until it drives on.
    float wheelAngle = 0;
};

}  // namespace halvex
