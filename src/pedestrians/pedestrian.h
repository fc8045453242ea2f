#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "pedestrians/behaviours/pedestrian_behaviour.h"
#include "pedestrians/pedestrian_rag_doll.h"
#include "pedestrians/pedestrian_system.h"
#include "urban/visibility_script.h"

namespace halvex {
class PedestrianFightTrigger;
}

namespace halvex::Tarnel::PedestrianSystem {

/// One character of the simulation, shown and hidden as its slot is used. It runs one behaviour a frame and turns its
/// contacts into `Events`. Its object also carries the animator, the rigidbody and an `EventSender`.
class Pedestrian : public Component {
public:
    // What the frame reads of every pedestrian comes first, and lies together.
    PedestrianBehaviour* CurrentBehaviour = nullptr;  ///< One of its own, or none.
    float WalkSpeed = 0;                              ///< What the animator's "Speed" is brought to.
    int PedestrianIndex = 0;                          ///< Its slot, for the whole run.
    float Offset = 0;                                 ///< Its place across the lane, from -1 to 1.
    bool IsActive = false;                            ///< The slot is in use: walking, lying or hidden.
    bool RagDollIsActive = false;                     ///< The rag doll is shown in its place.
    bool Excluded = false;                            ///< It appears only on a request for it.

private:
    bool _selectionIsStale = false;  ///< A behaviour has been requested, withdrawn or reset since the last selection.

public:
    Ref<Urban::VisibilityScript> _visibilityScript;
    Template _ragDollTemplate;  ///< Used up by `Initialize`.
    bool _hasRagdoll = false;
    float _minWalkSpeed = 0.4f;  ///< Each spawn draws its `WalkSpeed` between these two.
    float _maxWalkSpeed = 0.6f;
    PedestrianTypes _type = PedestrianTypes::Normal;

    virtual Pedestrian& Initialize(LayerMask buildingLayers, LayerMask obstacleLayers, LayerMask playerLayers,
                                   int listIndex, bool excluded, Behaviours pedestrianBehaviours);
    virtual void ActivatePedestrian(const Vec3& position, const Quat& rotation);
    virtual void DeactivatePedestrian();
    /// Shows the rag doll in the character's place, and counts a kill. The slot stays in use.
    virtual void InstantiateRagDoll();

    /// Earlier in the list is more important; of several with one name the first counts.
    void SetPedestrianBehaviours(Behaviours pedestrianBehaviours);
    /// Leaves it without any.
    void ReleaseBehaviours();
    /// Null, with a warning, for a name that it lacks.
    PedestrianBehaviour* GetBehaviour(std::string_view behaviourName) const;
    void StartBehavior(std::string_view behaviourName) const;
    void StopBehaviour(std::string_view behaviourName) const;
    /// Whether one of its behaviours put in the free position of that id, rather than a caller.
    bool IsDetour(int targetId) const;
    /// Makes the most important requested behaviour the current one.
    void SelectBehaviour();
    /// `angle` is the turn towards the target, in degrees.
    void ExecuteBehaviour(float angle);

    PedestrianTypes Type() const { return _type; }
    Vec3 GetRagDollPosition() const { return _ragDollComponent->GetPosition(); }
    Ref<Rigidbody> GetRigidBody() const;
    bool CanBeRemoved() const { return !_visibilityScript || _visibilityScript->IsNotInView(); }
    /// Hidden in its slot for a fighter who has taken its place and has since gone, so that nothing of it is left
    /// anywhere.
    bool IsLeftEmpty() const;

    void SloWDown(float newSpeed, float timeToSlowDown);
    void ResetWalkSpeed() { WalkSpeed = _originalSpeed; }

    /// Ends its contacts with colliders that are about to disappear.
    void ColliderRemoved(std::span<const Ref<Collider>> colliders);
    /// Tells pedestrians and traffic that its own are about to.
    void TriggerColliderRemoved() const;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

private:
    /// A solid in its trigger.
    struct Obstacle {
        Ref<Collider> collider;
        Ref<Pedestrian> pedestrian;  ///< Whose it is, so that a lasting contact needs no look-up.
    };

    void CreateRagDoll();
    void ResetBehaviours();
    std::optional<ObstacleTypes> KindOf(const Collider& other) const;
    Ref<Pedestrian> PedestrianOf(const Collider& other) const;
    ObstacleTypes ReportWrongLayer(const Collider& other) const;

    std::vector<Obstacle> _obstacles;
    Behaviours _possibleBehaviours;
    Behaviours _releasedBehaviours;  ///< Kept until the next frame, as one of them may have asked for its own release.
    std::vector<Ref<Collider>> _allColliders;  ///< The character's, then the rag doll's.
    Ref<PedestrianRagDoll> _ragDollComponent;
    Ref<PedestrianFightTrigger> _fightTrigger;
    LayerMask _buildingLayers;
    LayerMask _obstacleLayers;
    LayerMask _playerLayers;
    float _originalSpeed = 0;  ///< What a slow-down returns to.
};

}  // namespace halvex::Tarnel::PedestrianSystem
