#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace halvex {

class Rigidbody;
namespace simulation {
class ColliderSet;
}  // namespace simulation

/// Points, and three indices into them for each triangle.
struct TriangleList {
    std::vector<Vec3> points;
    std::vector<int> indices;
};

enum class Axis : std::uint8_t { X, Y, Z };

struct BoxShape {
    Vec3 size = kOne;
};

struct SphereShape {
    float radius = 0.5f;
};

struct CapsuleShape {
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis axis = Axis::Y;
};

/// The convex hull of a few points: a wedge, a boat.
struct HullShape {
    explicit HullShape(const std::vector<Vec3>& corners);
    std::shared_ptr<const TriangleList> triangles;
};

/// A hollow surface of any form, solid from both sides. Not for a body that physics moves.
struct MeshShape {
    explicit MeshShape(TriangleList list);
    std::shared_ptr<const TriangleList> triangles;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, HullShape, MeshShape>;

/// A solid or a trigger volume, which follows its object's pose and scale. It belongs to the nearest `Rigidbody` on or
/// above its object, and is scenery without one; two colliders meet only when at least one has a body.
///
///     object.AddComponent<Collider>(BoxShape{{2, 1, 4}}, Vec3{0, 0.5f, 0}).isTrigger = true;
class Collider final : public Component {
public:
    explicit Collider(ColliderShape shape = BoxShape{}, const Vec3& centre = kZero)
        : shape(std::move(shape)), centre(centre) {}

    // These, and the object's layer, are read at the first step or query after enabling. Later changes need `Refresh`.
    LayerMask overlooks;  ///< For a trigger: layers that it does not meet, though its own layer does.
    ColliderShape shape;
    Vec3 centre;             ///< Of the shape, in the object's space.
    float friction = 0.6f;   ///< Multiplied by the other's; 0 slides along everything.
    bool isTrigger = false;  ///< Reports what overlaps it and stops nothing.

    /// Takes up changed settings. Like switching it off and on, this ends its contacts and begins new ones.
    void Refresh();

    /// These four also work while it is switched off.
    Ref<Rigidbody> AttachedBody() const;
    Bounds WorldBounds() const;
    /// The point itself when that is inside. Hulls and meshes answer with their own box.
    Vec3 ClosestPoint(const Vec3& point) const;
    /// Adds its surface in world space, clockwise seen from outside. Spheres and capsules give their own box.
    void AppendTriangles(TriangleList& list) const;

private:
    friend class simulation::ColliderSet;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& origin) override;

    bool moved = false;       ///< Its proxy has yet to follow.
    std::int32_t proxy = -1;  ///< Its place in the collider set while it runs.
};

/// Two solids have begun to touch. It is told to the collider's object and to its body's object.
struct Collision {
    Ref<Collider> collider;         ///< The other one.
    Ref<Rigidbody> body;            ///< The other one's; empty for scenery.
    Vec3 relativeVelocity = kZero;  ///< The other's minus one's own, before they met.
    Vec3 point = kZero;
    Vec3 normal = kUp;  ///< Points towards the one who is told.
};

}  // namespace halvex
