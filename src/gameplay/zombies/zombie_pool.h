#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace halvex {

/// Makes all the zombies there will be, hidden, at its start.
class ZombiePool : public Component {
public:
    Template zombieTemplate;
    int poolSize = 20;
    std::vector<Ref<SceneObject>> zombies;  ///< In the order in which they were made.

    /// The first hidden one, if any.
    Ref<SceneObject> GetZombie() const;

private:
    void OnStart() override;
};

}  // namespace halvex
