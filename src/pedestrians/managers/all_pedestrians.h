#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "pedestrians/pedestrian.h"
#include "pedestrians/pedestrian_pool.h"
#include "urban/destroyable_manager.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Makes every pedestrian at the start, numbers them, and knows which are idle. An operation on a slot, or on a place
/// in the idle list, logs a bad one and answers with something neutral.
class AllPedestrians final : public Tracked, public Urban::IDestroyable {
public:
    AllPedestrians(SceneObject& parent, const PedestrianPool& pedestrianPool, int maxNumberOfPedestrians,
                   LayerMask buildingLayers, LayerMask obstacleLayers, LayerMask playerLayers,
                   IBehaviourList& pedestrianBehaviours);

    void Assign() override;
    void OnRelease() override;

    // By slot

    const std::vector<Ref<Pedestrian>>& GetAllPedestrians() const { return _allPedestrians; }
    bool IsPedestrianIndexValid(int index) const;
    /// Throws for a bad slot.
    Pedestrian& GetPedestrian(int index) const { return *_allPedestrians.at(index); }
    Ref<Pedestrian> GetPedestrianWithValidation(int index) const;
    PedestrianTypes GetPedestrianType(int index) const;
    bool IsActive(int index) const { return IsPedestrianIndexValid(index) && GetPedestrian(index).IsActive; }
    bool CanBeRemoved(int index) const { return GetPedestrian(index).CanBeRemoved(); }
    /// Quiet about a slot whose character is gone: the removal check asks every slot in turn, and only the ready ones
    /// are to be complained of.
    bool IsLeftEmpty(int index) const { return _allPedestrians.at(index) && GetPedestrian(index).IsLeftEmpty(); }
    /// The rag doll's, while that is shown.
    Vec3 GetPosition(int index) const;
    Vec3 GetForwardVector(int index) const;
    /// `GetPosition` and `GetForwardVector` of every slot at once, for the walk job.
    void GetPlaces(std::span<Vec3> positions, std::span<Vec3> forwardDirections) const;
    void UpdateOffset(int index, float offset) const;

    static void ActivatePedestrian(Pedestrian& pedestrian, const Vec3& position, const Quat& rotation);
    /// Switches it off, and makes it idle unless it is excluded.
    void DisablePedestrian(int index);
    void TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders) const;

    void SetPedestrianBehaviours(int index, Behaviours behaviours) const;
    void SetAllPedestriansBehaviours(IBehaviourList* pedestrianBehaviours) const;
    void StartBehavior(int index, std::string_view behaviourName) const;
    void StopBehaviour(int index, std::string_view behaviourName) const;
    PedestrianBehaviour* GetPedestrianBehaviour(int index, std::string_view behaviourName) const;
    PedestrianBehaviour* GetCurrentBehaviour(int index) const;

    std::vector<Ref<Pedestrian>> GetExcludedPedestrianList() const;
    void ExcludePedestrianFromSystem(int index);
    void AddExcludedPedestrianToSystem(int index);

    // By place in the idle list

    bool IsIdlePedestrianIndexValid(int idleIndex) const;
    /// Throws for a bad place.
    Pedestrian& GetIdlePedestrian(int idleIndex) const { return *_idlePedestrians.at(idleIndex); }
    Ref<Pedestrian> GetIdlePedestrianWithVaidation(int idleIndex) const;
    PedestrianTypes GetIdlePedestrianType(int idleIndex) const;
    /// `INVALID_PEDESTRIAN_INDEX` when nobody is idle.
    int GetRandomIdlePedestrianIndex() const;
    /// A random one, or none.
    Ref<Pedestrian> GetIdlePedestrianOfType(PedestrianTypes type) const;
    void RemoveIdlePedestrian(Ref<Pedestrian> pedestrian);

private:
    std::vector<Ref<Pedestrian>> _allPedestrians;
    std::vector<Ref<Pedestrian>> _idlePedestrians;  ///< In the order in which they became idle.
    std::vector<Ref<SceneObject>> _allPedestrianTransforms;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
