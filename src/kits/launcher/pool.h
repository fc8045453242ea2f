#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace halvex {

/// Marks the top object of a template whose copies are used again instead of being destroyed.
class PoolMember : public Component {
public:
    float lifeTime = 0;   ///< Seconds from each activation until it returns by itself; 0 for never.
    bool pooled = false;  ///< Set by the pool that keeps it.

    /// Hides it until the pool needs it again. A copy that no pool keeps is destroyed.
    void ReturnToPool();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The scene's pool of shots and effects. It tells templates apart by name.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> Instance;

    /// A resting copy when there is one, else a new one. Only copies that carry a `PoolMember` are kept.
    SceneObject& Spawn(const Template& original, const Pose& pose);

private:
    void OnCreate() override { Instance = this; }

    std::map<std::string, std::vector<Ref<SceneObject>>> copies;
};

/// Through the scene's pool when there is one, else a plain copy. An empty template gives nothing.
Ref<SceneObject> Spawn(const Template& original, const Pose& pose);

}  // namespace halvex
