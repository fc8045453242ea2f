#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "gameplay/vehicles/simple_ik.h"

namespace halvex {

class Rigidbody;
class VehicleInteraction;

/// The triggers of the player's animator for getting in and out.
enum class TriggerNames {
    CarEnter,
    CarExit,
    BikeEnter,
    BikeExit,
    CycleEnter,
    CycleExit,
    BoatEnter,
    BoatExit,
    HelicopterEnter,
    HelicopterExit,
};

std::string_view NameOf(TriggerNames trigger);

/// The root of everything that the player can drive. It carries the player from the door to the seat and back; the
/// kinds add the hand-over of control and the way that they come to rest.
class Vehicle : public Component {
public:
    bool useAdToEnter = false;   ///< Entering asks for a rewarded ad, until one has been earned.
    IKPoints iKPoints;           ///< Where the seated player holds on.
    Ref<Animator> doorAnimator;  ///< Optional; gets the triggers "Open" and "Close".
    TriggerNames enterTrigger = TriggerNames::CarEnter;
    TriggerNames exitTrigger = TriggerNames::CarExit;
    Ref<SceneObject> sitPoint;        ///< The seated player's parent; of unit scale.
    Ref<SceneObject> doorPoint;       ///< Where the player stands outside the door.
    SequenceHandle baseSequence;      ///< The enter or exit sequence that was started last.
    float beforeDoorOpen = 0.5f;      ///< Seconds from the start of entering to the door opening.
    float afterDoorOpen = 0.15f;      ///< Seconds from then to the move to the seat.
    float sittingTime = 1;            ///< Seconds from then to the door closing.
    float beforeDoorOpenExit = 0.5f;  ///< Seconds from the start of leaving to the door opening and the move out.
    float afterDoorOpenExit = 1;      ///< Seconds from then to the door closing.
    LayerMask footing = kAllLayers;   ///< What a leaving player stands on, and must not end up in or behind.
    LayerMask overhead;               ///< What stops nothing but hangs low, awnings say: a leaving player keeps clear.

    virtual void Enter(VehicleInteraction& rider);
    /// Refused unless the player is seated here.
    virtual void Exit();
    /// The rider can no longer get in, having died on the way: they go back out by the door as an exit takes them, the
    /// door shuts behind them, and control is never handed over.
    virtual void AbandonEntry();

    /// The player is entering, seated or leaving.
    bool IsOccupied() const { return isEntering || isExiting || IsPlayerSeated(); }
    bool IsPlayerSeated() const;

protected:
    /// Stops a body by its drag, and then runs `leave` if the player is still seated.
    void DragBrake(Rigidbody& body, std::function<void()> leave);
    /// The vehicle is going away, and its rider has just been put back on foot.
    virtual void OnRiderEjected() {}
    /// Undoes what the kind began for an entry that was abandoned.
    virtual void OnEntryAbandoned() {}

    bool isExiting = false;
    bool isEntering = false;
    Ref<VehicleInteraction> player;  ///< Who entered last.

private:
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Sequence EnterDelay(Ref<VehicleInteraction> rider);
    Sequence ExitDelay();
    Sequence BackOut();
    void MoveRider(std::function<Pose()> destination);
    void MoveDoor(std::string_view trigger);
    void SetRiderObstacle(bool value);
    void PutRiderOnFoot();
    /// How a leaving player goes out: by one of `StandingSpots`, or on top of the seat, raised or lowered by `rise`
    /// onto footing.
    struct WayOut {
        static constexpr int kOnTop = -1;
        int spot = 0;
        float rise = 0;
    };

    void MoveRiderOut();
    Pose StandingPose() const;
    Pose PoseOn(const WayOut& way) const;
    WayOut ChooseWayOut() const;
    std::optional<float> GroundBelow() const;
    std::array<Pose, 4> StandingSpots() const;
    std::optional<Vec3> FootingAt(const Vec3& spot, float ground) const;
    bool HasRoomAt(const Vec3& standing, LayerMask solids, bool vehicleToo) const;
};

}  // namespace halvex
