/*
 * Takes one pedestrian through its repeated lives and picks which of its behaviours runs.
 * `Initialize` comes first and sets up colliders, rag doll and behaviours; `ActivatePedestrian`
 * and `DeactivatePedestrian` then open and close each life, and `InstantiateRagDoll` may swap the
 * walking body for the rag doll in between. Behaviours are held in order of priority and share a
 * stale flag with their pedestrian. `ExecuteBehaviour` selects again only when that flag is set,
 * and then runs the current behaviour.
 */
#include "pedestrians/pedestrian.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "gameplay/city/event_sender.h"
#include "gameplay/weapons/pedestrian_fight_trigger.h"
#include "pedestrians/api.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

// The entries must not be null, which `SetPedestrianBehaviours` ensures. The list keeps ownership
// of the result.
PedestrianBehaviour* FindByName(const Behaviours& behaviours, std::string_view name) {
    for (const auto& behaviour : behaviours) {
        if (behaviour->Name == name) return behaviour.get();
    }
    return nullptr;
}

}  // namespace

Pedestrian& Pedestrian::Initialize(LayerMask buildingLayers, LayerMask obstacleLayers, LayerMask playerLayers,
                                   int listIndex, bool excluded, Behaviours pedestrianBehaviours) {
    PedestrianIndex = listIndex;
    Object().name += std::to_string(listIndex);
    _buildingLayers = buildingLayers;
    _obstacleLayers = obstacleLayers;
    _playerLayers = playerLayers;
    Excluded = excluded;
    _allColliders = Object().GetComponentsInChildren<Collider>();
    _fightTrigger = Object().GetComponentInChildren<PedestrianFightTrigger>();
    if (_hasRagdoll) CreateRagDoll();
    SetPedestrianBehaviours(std::move(pedestrianBehaviours));
    return *this;
}

// The copy starts switched off, so that a rag doll costs the physics nothing until somebody falls.
void Pedestrian::CreateRagDoll() {
    // The copy goes beside the pedestrian and not beneath it, because the pedestrian's object is
    // switched off while the rag doll lies there. Its colliders are therefore not among those
    // found in the children, and are added below. The template is used up here, so this works
    // once.
    SceneObject& copy = BuildDormant(std::exchange(_ragDollTemplate, {}), {}, Object().Parent());
    copy.SetActive(false);
    _ragDollComponent = copy.AddComponent<PedestrianRagDoll>().Initialize();
    BringToLife(copy);
    const auto& colliders = _ragDollComponent->GetColliders();
    _allColliders.insert(_allColliders.end(), colliders.begin(), colliders.end());
}

void Pedestrian::ActivatePedestrian(const Vec3& position, const Quat& rotation) {
    constexpr Vec3 kLift{0, 0.1f, 0};
    Offset = Random().Range(-1.0f, 1.0f);
    WalkSpeed = _originalSpeed = Random().Range(_minWalkSpeed, _maxWalkSpeed);
    Object().SetPose({position + kLift, rotation});
    // Pose and behaviour are settled before the object is switched on.
    SelectBehaviour();
    Object().SetActive(true);
    IsActive = true;
}

void Pedestrian::DeactivatePedestrian() {
    IsActive = false;
    TriggerColliderRemoved();
    // Forgotten here so that the first selection of the next life does not deactivate a behaviour
    // from this one.
    CurrentBehaviour = nullptr;
    RagDollIsActive = false;
    ResetBehaviours();
    _obstacles.clear();
    if (_ragDollComponent) {
        _ragDollComponent->Object().SetActive(false);
        _ragDollComponent->ResetRagDoll();
    }
    if (_visibilityScript) _visibilityScript->Reset();
    Object().SetActive(false);
}

void Pedestrian::InstantiateRagDoll() {
    if (!_ragDollComponent) return Log::Warning("RagDoll not found on pedestrian {}", Object().name);
    // The pose is copied before the switch, so the rag doll starts where the pedestrian stood.
    // `IsActive` stays true until `DeactivatePedestrian`.
    _ragDollComponent->Object().SetPose(Object().WorldPose());
    _ragDollComponent->Object().SetActive(true);
    Object().SetActive(false);
    RagDollIsActive = true;
    TriggerColliderRemoved();
    Events::TriggerPedestrianRemovedEvent(PedestrianIndex);
    if (const Ref<EventSender> sender = GetComponent<EventSender>()) sender->NPCKilledEvent();
}

void Pedestrian::OnDestroy() {
    ReleaseBehaviours();
}

// True for a life whose object is off although no rag doll has replaced it and its fight trigger
// has no fighter. Without a fight trigger it is false.
bool Pedestrian::IsLeftEmpty() const {
    return IsActive && !RagDollIsActive && !Object().IsActive() && _fightTrigger && !_fightTrigger->Fighter();
}

Ref<Rigidbody> Pedestrian::GetRigidBody() const {
    return GetComponent<Rigidbody>();
}

void Pedestrian::SloWDown(float newSpeed, float timeToSlowDown) {
    WalkSpeed = newSpeed;
    CallLater(timeToSlowDown, &Pedestrian::ResetWalkSpeed);
}

void Pedestrian::SetPedestrianBehaviours(Behaviours pedestrianBehaviours) {
    // True for an empty list as well as for one with nothing but nulls. The old set is still in
    // place at this point and is kept.
    if (std::ranges::all_of(pedestrianBehaviours, std::logical_not())) {
        return Log::Error("Behaviours list has no elements");
    }
    const bool replacing = !_possibleBehaviours.empty();
    ReleaseBehaviours();

    Animator& animator = *GetComponent<Animator>();
    _possibleBehaviours.reserve(pedestrianBehaviours.size());
    for (int priority = 0; priority < std::ssize(pedestrianBehaviours); ++priority) {
        auto& offered = pedestrianBehaviours[priority];
        // The first behaviour of a name wins, and skipped entries leave gaps in the priorities:
        // {A, null, A, B} gives A priority 0 and B priority 3.
        if (!offered || FindByName(_possibleBehaviours, offered->Name)) continue;
        PedestrianBehaviour& added = *_possibleBehaviours.emplace_back(std::move(offered));
        // The behaviour keeps a pointer into this pedestrian, which must therefore stay at its
        // address while the behaviour lives.
        added._ownersSelectionIsStale = &_selectionIsStale;
        added.Initialize(animator, PedestrianIndex, priority);
    }
    _selectionIsStale = true;
    if (!replacing) return;

    // Nobody else would request the new set's fallback, or lift a hold that the old one has left.
    ResetBehaviours();
    if (API::IsInitialized()) API::DoNotChangeWaypoint(PedestrianIndex, false);
}

void Pedestrian::ResetBehaviours() {
    // Going by index, with the size read at each step, stays valid if a reset changes the list,
    // where an iterator would not.
    for (std::size_t i = 0; i < _possibleBehaviours.size(); ++i) _possibleBehaviours[i]->ResetBehaviour();
}

void Pedestrian::ReleaseBehaviours() {
    CurrentBehaviour = nullptr;
    // The list is emptied before any `OnRelease` runs, so a call back into the pedestrian finds no
    // half-released set. The objects are kept instead of destroyed, since one of them may be the
    // very behaviour whose `Execute` led here.
    for (auto& behaviour : std::exchange(_possibleBehaviours, {})) {
        _releasedBehaviours.emplace_back(std::move(behaviour))->OnRelease();
    }
}

PedestrianBehaviour* Pedestrian::GetBehaviour(std::string_view behaviourName) const {
    PedestrianBehaviour* found = FindByName(_possibleBehaviours, behaviourName);
    if (!found) Log::Warning("Behaviour {} not found on pedestrian index {}", behaviourName, PedestrianIndex);
    return found;
}

void Pedestrian::StartBehavior(std::string_view behaviourName) const {
    if (PedestrianBehaviour* behaviour = GetBehaviour(behaviourName)) behaviour->Start();
}

void Pedestrian::StopBehaviour(std::string_view behaviourName) const {
    if (PedestrianBehaviour* behaviour = GetBehaviour(behaviourName)) behaviour->Stop();
}

bool Pedestrian::IsDetour(int targetId) const {
    return std::ranges::any_of(_possibleBehaviours, [targetId](const auto& each) { return each->PutIn(targetId); });
}

void Pedestrian::SelectBehaviour() {
    // Cleared first, so that a flag changed while a behaviour is switched on or off marks the
    // selection stale again.
    _selectionIsStale = false;
    const auto first = std::ranges::find_if(_possibleBehaviours, &PedestrianBehaviour::CanRun);
    // List order is priority, so the first that can run wins. If none can, the current behaviour
    // carries on.
    if (first == _possibleBehaviours.end() || (*first)->IsRunning()) return;

    PedestrianBehaviour& selected = **first;
    if (CurrentBehaviour) CurrentBehaviour->DeactivateBehaviour();
    CurrentBehaviour = &selected;
    selected.ActivateBehaviour();
    Events::TriggerBehaviourChangedEvent(PedestrianIndex, selected);
}

// In most frames no flag has changed and selecting again would change nothing, so the dozen behaviours stay unread.
void Pedestrian::ExecuteBehaviour(float angle) {
    if (_selectionIsStale) {
        // No behaviour is being executed from here yet, so this is the point where the released
        // ones are destroyed.
        _releasedBehaviours.clear();
        SelectBehaviour();
    }
    if (CurrentBehaviour) CurrentBehaviour->Execute(angle, WalkSpeed);
}

}  // namespace halvex::Tarnel::PedestrianSystem
