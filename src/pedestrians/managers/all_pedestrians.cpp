/*
 * Builds the crowd once and then lends its characters out by slot. A slot is the place in
 * `_allPedestrians` and in `_allPedestrianTransforms`, and it stays fixed: a destroyed character
 * leaves an empty reference instead of moving the others up. The idle list is separate, with
 * indices of its own that shift as characters leave it. `DisablePedestrian` puts a character there
 * unless it is excluded, and `RemoveIdlePedestrian` takes it out. Most calls by slot check it
 * first and answer a bad one with a log entry and a neutral value.
 */
#include "pedestrians/managers/all_pedestrians.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/prefetch.h"
#include "engine/core/random.h"
#include "urban/component_utilities.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {
namespace {

/// The entry for each of `count` pedestrians: one of each, and then the rest by their shares, with nothing left to
/// chance.
std::vector<const PedestrianType*> ShareOut(const std::vector<PedestrianType>& entries, int count) {
    // Points into `entries`, which must outlive the answer and stay unchanged.
    std::vector<const PedestrianType*> chosen;
    std::vector<float> sums;
    for (const PedestrianType& entry : entries) {
        // When there are fewer places than entries, the later entries get nobody, whatever their
        // share.
        if (std::ssize(chosen) < count) chosen.push_back(&entry);
        sums.push_back((sums.empty() ? 0 : sums.back()) + static_cast<float>(entry.Percent()));
    }
    // Has to come before `sums.back()`, which is undefined for an empty vector.
    if (entries.empty()) return chosen;

    // For six pedestrians and shares of 75 and 25, one of each is taken first and four places
    // remain. The thresholds are 25, 50, 75 and 100 against sums of 75 and 100, so three go to the
    // first entry and one to the second: four and two in all.
    const int rest = count - static_cast<int>(chosen.size());
    std::size_t entry = 0;
    for (int i = 1; i <= rest; ++i) {
        // Rounding may lift the last threshold slightly above the last sum. The bound on `entry`
        // in the loop below then keeps it on the last entry.
        const float threshold = sums.back() / static_cast<float>(rest) * static_cast<float>(i);
        while (threshold > sums[entry] && entry + 1 < entries.size()) ++entry;
        chosen.push_back(&entries[entry]);
    }
    return chosen;
}

/// Dormant, so that it can be switched off before the physics and the frame have made room for it.
Ref<Pedestrian> CopyCharacter(const Template& original, SceneObject& holder) {
    if (!original) return {};
    SceneObject& copy = BuildDormant(original, {}, holder);
    const Ref<Pedestrian> pedestrian = copy.GetComponent<Pedestrian>();
    // `BuildDormant` has already made the object, so a copy without both components must be
    // destroyed, or it would stay under the holder.
    if (pedestrian && copy.GetComponent<Animator>()) return pedestrian;
    Log::Error("{} needs a Pedestrian and an Animator on its top object.", original.name);
    copy.Destroy();
    return {};
}

/// Logs why `index` names nobody in `list`; `indexName` and `entryName` are what the two texts call them.
bool IsIndexValid(const std::vector<Ref<Pedestrian>>& list, int index, std::string_view indexName,
                  std::string_view entryName) {
    // Comes before the null check because `list[index]` is undefined outside the range. The signed
    // size lets a negative index compare correctly.
    if (index < 0 || index >= std::ssize(list)) {
        Log::Error("{} {} is not valid. Must be in the interval [0,{}]", indexName, index, std::ssize(list) - 1);
        return false;
    }
    if (!list[index]) {
        Log::Error("{} at position {} is null", entryName, index);
        return false;
    }
    return true;
}

}  // namespace

// Every character is disabled as soon as it has its slot, so the crowd starts out wholly idle,
// apart from those that are excluded. The crowd can be smaller than `maxNumberOfPedestrians`,
// since a template that cannot be copied yields nobody.
AllPedestrians::AllPedestrians(SceneObject& parent, const PedestrianPool& pedestrianPool, int maxNumberOfPedestrians,
                               LayerMask buildingLayers, LayerMask obstacleLayers, LayerMask playerLayers,
                               IBehaviourList& pedestrianBehaviours) {
    SceneObject& holder = Urban::ComponentUtilities::CreateSceneObject(std::string(PedestriansHolderName), parent,
                                                                       parent.Position(), false);
    // All characters are copied before any rag doll is, so that what every frame reads lies together in memory.
    const std::vector<const PedestrianType*> entries = ShareOut(pedestrianPool.Pedestrians(), maxNumberOfPedestrians);
    // Runs parallel to `entries`, gaps included, so that `i` still finds the right entry in the
    // second loop.
    std::vector<Ref<Pedestrian>> copies(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        copies[i] = CopyCharacter(entries[i]->PedestrianTemplate(), holder);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Ref<Pedestrian>& pedestrian = copies[i];
        if (!pedestrian) continue;
        // Counts the characters kept so far, not `i`. If the third of five copies fails, the last
        // two get slots 2 and 3, and the slots stay without gaps.
        const auto slot = static_cast<int>(_allPedestrians.size());
        pedestrian->Initialize(buildingLayers, obstacleLayers, playerLayers, slot, entries[i]->DontInstantiate(),
                               pedestrianBehaviours.GetBehaviours());
        _allPedestrians.push_back(pedestrian);
        _allPedestrianTransforms.emplace_back(pedestrian->Object());
        // Needs the character to be in `_allPedestrians` already, because it looks the slot up
        // there. It must also precede `BringToLife`, so that the character comes to life switched
        // off.
        DisablePedestrian(slot);
        BringToLife(pedestrian->Object());
    }
    if (_allPedestrians.empty()) {
        Log::Write(LogLevel::Error, PedestrianSystemErrors::EmptyPool);
        holder.Destroy();
    }
    Assign();
}

void AllPedestrians::Assign() {
    Urban::DestroyableManager::Instance().Register(this);
}

// A character that has never been shown is not told of its destruction.
void AllPedestrians::OnRelease() {
    for (const Ref<Pedestrian>& pedestrian : _allPedestrians) {
        if (pedestrian) pedestrian->ReleaseBehaviours();
    }
    // Positions by slot are not to be asked for after this, as `at` throws on the empty list.
    _allPedestrianTransforms.clear();
}

bool AllPedestrians::IsPedestrianIndexValid(int index) const {
    return IsIndexValid(_allPedestrians, index, "PedestrianIndex", "Pedestrian");
}

Ref<Pedestrian> AllPedestrians::GetPedestrianWithValidation(int index) const {
    return IsPedestrianIndexValid(index) ? _allPedestrians[index] : nullptr;
}

// A bad slot also answers `Normal`, so check the index first where the difference matters.
PedestrianTypes AllPedestrians::GetPedestrianType(int index) const {
    return IsPedestrianIndexValid(index) ? GetPedestrian(index).Type() : PedestrianTypes::Normal;
}

Vec3 AllPedestrians::GetPosition(int index) const {
    if (!IsPedestrianIndexValid(index)) return kZero;
    const Pedestrian& pedestrian = GetPedestrian(index);
    // A rag doll moves apart from the character it stands in for, whose own position is then out
    // of date.
    return pedestrian.RagDollIsActive ? pedestrian.GetRagDollPosition()
                                      : _allPedestrianTransforms.at(index)->Position();
}

Vec3 AllPedestrians::GetForwardVector(int index) const {
    return IsPedestrianIndexValid(index) ? _allPedestrianTransforms.at(index)->Forward() : kZero;
}

// Each slot is valid by construction, so only one whose character has been destroyed is looked at twice. The
// character's object is its own transform. The lifetime, the character and its object lie apart, so in a crowd too
// large for the caches each is fetched a few slots ahead of its use.
void AllPedestrians::GetPlaces(std::span<Vec3> positions, std::span<Vec3> forwardDirections) const {
    constexpr std::size_t kFetchedFrom = 2048;  ///< Slots.
    constexpr std::size_t kLookAhead = 4;       ///< Slots.
    // Both spans need room for this many values. Their sizes are not checked here.
    const std::size_t count = _allPedestrians.size();
    const auto at = [&](std::size_t slot) { return slot < count ? _allPedestrians[slot].Get() : nullptr; };
    const bool fetch = count >= kFetchedFrom;
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (fetch) {
            // Three stages, the furthest first, since each needs what the one before has fetched.
            // At slot 100 the lifetime of slot 112, the character of 108 and the object of 104 are
            // requested.
            if (slot + 3 * kLookAhead < count) _allPedestrians[slot + 3 * kLookAhead].GetLifetime().Prefetch();
            if (const Pedestrian* later = at(slot + 2 * kLookAhead)) Prefetch(later->RagDollIsActive);
            if (const Pedestrian* soon = at(slot + kLookAhead)) Prefetch(soon->Object());
        }
        const Pedestrian* pedestrian = _allPedestrians[slot].Get();
        if (!pedestrian) {
            // Called for its log entry alone; the slot still gets zeros, so the results stay
            // aligned with the slots.
            IsPedestrianIndexValid(static_cast<int>(slot));
            positions[slot] = forwardDirections[slot] = kZero;
            continue;
        }
        const Pose& pose = pedestrian->Object().WorldPose();
        positions[slot] = pedestrian->RagDollIsActive ? pedestrian->GetRagDollPosition() : pose.position;
        forwardDirections[slot] = pose.rotation * kForward;
    }
}

void AllPedestrians::UpdateOffset(int index, float offset) const {
    if (IsPedestrianIndexValid(index)) GetPedestrian(index).Offset = offset;
}

// Leaves the idle list alone. Taking the character off it is the separate step
// `RemoveIdlePedestrian`.
void AllPedestrians::ActivatePedestrian(Pedestrian& pedestrian, const Vec3& position, const Quat& rotation) {
    pedestrian.ActivatePedestrian(position, rotation);
}

void AllPedestrians::DisablePedestrian(int index) {
    if (!IsPedestrianIndexValid(index)) return;
    Pedestrian& pedestrian = GetPedestrian(index);
    // Added without looking for an earlier entry, so disable a character once for each time it is
    // activated. An excluded one is switched off too, but cannot be drawn again.
    if (!pedestrian.Excluded) _idlePedestrians.emplace_back(pedestrian);
    pedestrian.DeactivatePedestrian();
}

void AllPedestrians::TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders) const {
    for (const Ref<Pedestrian>& pedestrian : _allPedestrians) {
        if (pedestrian) pedestrian->ColliderRemoved(colliders);
    }
}

void AllPedestrians::SetPedestrianBehaviours(int index, Behaviours behaviours) const {
    if (IsPedestrianIndexValid(index)) GetPedestrian(index).SetPedestrianBehaviours(std::move(behaviours));
}

void AllPedestrians::SetAllPedestriansBehaviours(IBehaviourList* pedestrianBehaviours) const {
    if (!pedestrianBehaviours) return Log::Error("PedestrianBehaviours not implemented");
    for (int slot = 0; slot < std::ssize(_allPedestrians); ++slot) {
        // Asks for behaviours anew for each slot, because the list is moved into the pedestrian
        // that receives it.
        SetPedestrianBehaviours(slot, pedestrianBehaviours->GetBehaviours());
    }
}

void AllPedestrians::StartBehavior(int index, std::string_view behaviourName) const {
    if (IsPedestrianIndexValid(index)) GetPedestrian(index).StartBehavior(behaviourName);
}

void AllPedestrians::StopBehaviour(int index, std::string_view behaviourName) const {
    if (IsPedestrianIndexValid(index)) GetPedestrian(index).StopBehaviour(behaviourName);
}

PedestrianBehaviour* AllPedestrians::GetPedestrianBehaviour(int index, std::string_view behaviourName) const {
    return IsPedestrianIndexValid(index) ? GetPedestrian(index).GetBehaviour(behaviourName) : nullptr;
}

PedestrianBehaviour* AllPedestrians::GetCurrentBehaviour(int index) const {
    return IsPedestrianIndexValid(index) ? GetPedestrian(index).CurrentBehaviour : nullptr;
}

// A position in this list is not a slot. Characters that have been destroyed are left out.
std::vector<Ref<Pedestrian>> AllPedestrians::GetExcludedPedestrianList() const {
    std::vector<Ref<Pedestrian>> excluded = _allPedestrians;
    std::erase_if(excluded, [](const Ref<Pedestrian>& each) { return !each || !each->Excluded; });
    return excluded;
}

// The character keeps its slot and, if it is walking, goes on. The flag keeps it off the idle list
// when it is disabled later.
void AllPedestrians::ExcludePedestrianFromSystem(int index) {
    if (!IsPedestrianIndexValid(index)) return;
    GetPedestrian(index).Excluded = true;
    RemoveIdlePedestrian(_allPedestrians[index]);
}

// Somebody who is lying or hidden has an inactive object too, and joins the idle only when the slot is taken back.
void AllPedestrians::AddExcludedPedestrianToSystem(int index) {
    if (!IsPedestrianIndexValid(index)) return;
    const Ref<Pedestrian>& pedestrian = _allPedestrians[index];
    // Cleared even if the character is active, so that the next `DisablePedestrian` returns it to
    // the idle.
    pedestrian->Excluded = false;
    if (pedestrian->IsActive || std::ranges::count(_idlePedestrians, pedestrian) > 0) return;
    _idlePedestrians.push_back(pedestrian);
}

// Takes a place in the idle list, not a slot.
bool AllPedestrians::IsIdlePedestrianIndexValid(int idleIndex) const {
    return IsIndexValid(_idlePedestrians, idleIndex, "IdlePedestrianIndex", "Idle pedestrian");
}

Ref<Pedestrian> AllPedestrians::GetIdlePedestrianWithVaidation(int idleIndex) const {
    return IsIdlePedestrianIndexValid(idleIndex) ? _idlePedestrians[idleIndex] : nullptr;
}

PedestrianTypes AllPedestrians::GetIdlePedestrianType(int idleIndex) const {
    return IsIdlePedestrianIndexValid(idleIndex) ? GetIdlePedestrian(idleIndex).Type() : PedestrianTypes::Normal;
}

// The answer holds until the idle list next changes. Use it at once, before anything is added or
// removed.
int AllPedestrians::GetRandomIdlePedestrianIndex() const {
    if (_idlePedestrians.empty()) return INVALID_PEDESTRIAN_INDEX;
    return Random().Range(0, static_cast<int>(_idlePedestrians.size()));
}

// Picks evenly among the matching idle characters, from a filtered copy. The one chosen stays on
// the idle list.
Ref<Pedestrian> AllPedestrians::GetIdlePedestrianOfType(PedestrianTypes type) const {
    std::vector<Ref<Pedestrian>> ofType = _idlePedestrians;
    std::erase_if(ofType, [type](const Ref<Pedestrian>& each) { return !each || each->Type() != type; });
    return ofType.empty() ? nullptr : Random().Pick(ofType);
}

// Taken by value, so the argument may be an element of the idle list itself. Erasing moves later
// entries down by one: with slots 4, 7 and 9 idle, removing 4 gives 7 the idle index 0. Somebody
// who is not idle is ignored.
void AllPedestrians::RemoveIdlePedestrian(Ref<Pedestrian> pedestrian) {
    const auto found = std::ranges::find(_idlePedestrians, pedestrian.GetLifetime(), &Ref<Pedestrian>::GetLifetime);
    if (found != _idlePedestrians.end()) _idlePedestrians.erase(found);
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
