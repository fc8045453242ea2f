#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace halvex {

class NavWorld;

/// Where agents can walk. It is built from the solid colliders that never move, when it is first needed, so a scene
/// that leaves it inactive or unused pays nothing; a later scene with the same colliders takes the same mesh again. One
/// runs at a time.
class NavMesh : public Component {
public:
    NavMesh();
    ~NavMesh() override;

    LayerMask layers = kAllLayers;  ///< Whose colliders are floors and walls.
    Vec3 low{-50, -1, -50};         ///< The corners of the box that floors lie in.
    Vec3 high{50, 1, 50};           ///< A solid that reaches out of its top is a wall all through.
    float clearance = 0.5f;         ///< Metres that it keeps from walls.

    /// The nearest point of the running mesh within that distance.
    static std::optional<Vec3> SamplePosition(const Vec3& position, float maxDistance);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<NavWorld> world;
};

}  // namespace halvex
