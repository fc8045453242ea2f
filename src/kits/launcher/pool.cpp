/*
 * Hands out copies of a template, waking a resting one before building another. Resting simply
 * means inactive, so a copy that deactivates itself becomes available without telling the manager.
 */
#include "kits/launcher/pool.h"

namespace halvex {

void PoolMember::ReturnToPool() {
    Object().SetActive(false);
    if (!pooled) Object().Destroy();
}

void PoolMember::OnEnable() {
    if (lifeTime > 0) CallLater(lifeTime, &PoolMember::ReturnToPool);
}

void PoolMember::OnDisable() {
    // A copy with a `lifeTime` of 5 that returns after 2 seconds and is spawned again at 3 would
    // otherwise vanish at 5.
    CancelCalls(&PoolMember::ReturnToPool);
}

SceneObject& PoolManager::Spawn(const Template& original, const Pose& pose) {
    std::vector<Ref<SceneObject>>& kept = copies[original.name];
    std::erase_if(kept, [](const Ref<SceneObject>& copy) { return !copy || copy->IsDoomed(); });
    for (const Ref<SceneObject>& resting : kept) {
        SceneObject& copy = *resting;
        if (copy.IsActive()) continue;
        copy.SetPose(pose);
        copy.SetActive(true);
        return copy;
    }

    SceneObject& copy = BuildDormant(original, pose);
    if (const auto member = copy.GetComponent<PoolMember>()) {
        // Marked before it comes to life, so that an immediate return already finds it pooled.
        member->pooled = true;
        kept.emplace_back(copy);
    }
    BringToLife(copy);
    return copy;
}

Ref<SceneObject> Spawn(const Template& original, const Pose& pose) {
    if (!original) return {};
    return PoolManager::Instance ? PoolManager::Instance->Spawn(original, pose) : Instantiate(original, pose);
}

}  // namespace halvex
