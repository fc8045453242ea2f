#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halvex {

/// A zombie's attack box: a trigger that hurts whatever enters it with one of its tags.
class MyHitBox : public Component {
public:
    std::vector<std::string> targetTags;
    int damageValue = 10;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace halvex
