#pragma once

#include "engine/physics/rigidbody.h"

namespace halvex {

/// Degrees.
struct AngleRange {
    float low = 0;
    float high = 0;
};

/// Hangs the body on its object from another, as a limb of a rag doll. The two are pinned together as they stand at the
/// first step in which both are moved by physics, and do not collide with each other.
class Joint final : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor = kZero;  ///< The pivot, in this object's space.

    // All three are 0 when the two objects face the same way.
    AngleRange pitch{-45, 45};  ///< About its x axis. A positive pitch swings a hanging limb backwards, as a knee does.
    AngleRange yaw{-20, 20};    ///< About its y axis; keep it well within 90.
    AngleRange roll{-20, 20};   ///< About its z axis. A positive roll swings a hanging limb towards +x.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvex
