#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "content/city/street_plan.h"
#include "content/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"

namespace halvex {

enum class Detail { Near, Far };

/// Models a thing. It is called when the thing is first seen, if ever, so it captures by value.
using Model = std::function<void(MeshBuilder&, Detail)>;

/// A box that stands on `base`.
inline Bounds Standing(const Vec3& size, const Vec3& base = kZero) {
    return Bounds::Around(base + kUp * (size.y / 2), size);
}
inline Bounds Over(const Plot& plot, float bottom, float top) {
    return {{plot.minX, bottom, plot.minZ}, {plot.maxX, top, plot.maxZ}};
}
/// A pose that is given within another.
inline Pose Within(const Pose& frame, const Vec3& position, float yaw = 0) {
    return {frame.position + frame.rotation * position, frame.rotation * Yaw(yaw)};
}

/// Gathers what never moves. Neighbours are merged into one renderer, which is modelled when it is first drawn.
class Scenery {
public:
    /// Without `solid` it is only for looking at.
    Scenery(SceneObject& parent, bool solid) : parent(parent), solid(solid) {}

    /// Something that stands and casts a shadow. `extent` and the model are in the pose's space.
    void Place(const Pose& pose, const Bounds& extent, Model model);
    /// Ground and what is painted on it, in world space.
    void Lay(const Bounds& extent, Model model);
    void LayWater(const Plot& plot, float level, Color color);

    /// A box to bump into.
    void Solid(const Pose& pose, const Bounds& box, int layer = layers::kBuilding);
    /// The same for a box that nothing can be seen through. The pose turns by quarters only.
    void Mass(const Pose& pose, const Bounds& box);
    void Solid(const Pose& pose, ColliderShape shape, int layer = layers::kBuilding);

    /// Makes the renderers. Call it once, last.
    void Finish();

private:
    /// Furniture is kept apart from buildings, because it is hidden far more often than they are.
    enum class Kind { Ground, Furniture, Building };

    struct Piece {
        Pose pose;
        Model model;
    };
    struct Chunk {
        Bounds bounds;
        std::vector<Piece> pieces;
        std::vector<Bounds> occluders;
    };

    Chunk& ChunkFor(const Bounds& bounds, Kind kind);

    SceneObject& parent;
    bool solid;
    std::map<std::tuple<Kind, int, int, int>, Chunk> chunks;  ///< By kind, and by size and place of the cell.
};

}  // namespace halvex
