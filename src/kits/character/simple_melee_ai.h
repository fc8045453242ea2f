#pragma once

#include "engine/scene/component.h"
#include "kits/combat/damage.h"

namespace halvex {

/// Runs at its enemy and punches.
class SimpleMeleeAI : public Component {
public:
    void TakeDamage(const Damage& damage);
};

}  // namespace halvex
