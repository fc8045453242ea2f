/*
 * Sorts static models into grid cells by kind and size, then makes one renderer per cell. Place,
 * Lay and Mass only gather into `chunks`, which Finish empties, while Solid and LayWater add their
 * objects to the parent at once. The models run later still, when a mesh is built, so Finish hands
 * the pieces over to the meshes.
 */
#include "content/city/scenery.h"

#include "engine/render/mesh_renderer.h"

namespace halvex {

Scenery::Chunk& Scenery::ChunkFor(const Bounds& bounds, Kind kind) {
    // A quarter of a block for what stands in it. Large things share larger cells, so as not to swell the small ones.
    const float extent = std::max(bounds.Size().x, bounds.Size().z);
    const int cell = extent > 100 ? 160 : (kind == Kind::Ground || extent > 45 ? 80 : 40);
    // Floor, not truncation, keeps centres at -10 and 10 in different cells. The centre alone
    // decides, so the chunk's bounds may reach beyond its cell.
    const Vec3 place = glm::floor(bounds.Centre() / static_cast<float>(cell));
    Chunk& chunk = chunks[{kind, cell, static_cast<int>(place.x), static_cast<int>(place.z)}];
    chunk.bounds.Include(bounds);
    return chunk;
}

void Scenery::Place(const Pose& pose, const Bounds& extent, Model model) {
    // One narrow side is enough: a low wall 60 m long and 1 m thick counts as furniture.
    const bool small = extent.Size().y < 12 && std::min(extent.Size().x, extent.Size().z) < 10;
    ChunkFor(extent.Transformed(pose, kOne), small ? Kind::Furniture : Kind::Building)
        .pieces.push_back({pose, std::move(model)});
}

void Scenery::Lay(const Bounds& extent, Model model) {
    ChunkFor(extent, Kind::Ground).pieces.push_back({{}, std::move(model)});
}

void Scenery::LayWater(const Plot& plot, float level, Color color) {
    MeshBuilder b;
    b.Tile(plot.Centre() + kUp * level, {plot.Width(), plot.Depth()}, color);
    MeshRenderer& renderer = AddMesh(parent.AddChild("Sea"), b.Build(), MakeMaterial({.shading = Shading::Water}));
    renderer.isStatic = true;
    renderer.castsShadow = false;
}

void Scenery::Solid(const Pose& pose, ColliderShape shape, int layer) {
    if (!solid) return;
    SceneObject& object = parent.AddChild("Solid", pose.position, pose.rotation);
    object.layer = layer;
    object.AddComponent<Collider>(std::move(shape));
}

void Scenery::Solid(const Pose& pose, const Bounds& box, int layer) {
    // The box shape is centred on its object, so the pose moves to the middle of the box.
    Solid(Within(pose, box.Centre()), BoxShape{box.Size()}, layer);
}

void Scenery::Mass(const Pose& pose, const Bounds& box) {
    Solid(pose, box);
    // An occluder is an axis-aligned box in the world. At an odd angle it would be larger than the
    // thing itself and hide what is in view.
    const Bounds placed = box.Transformed(pose, kOne);
    ChunkFor(placed, Kind::Building).occluders.push_back(placed);
}

void Scenery::Finish() {
    for (auto& [key, chunk] : chunks) {
        // Shared by the near and the far mesh, which outlive this loop and the chunk.
        const auto pieces = std::make_shared<const std::vector<Piece>>(std::move(chunk.pieces));
        const Bounds bounds = chunk.bounds;
        const auto mesh = [&](Detail detail) {
            return Mesh::Lazy(bounds, [pieces, detail](MeshBuilder& b) {
                for (const Piece& piece : *pieces) {
                    // Must stay in scope while the model runs, as it holds the piece's pose on the
                    // builder.
                    const auto frame = b.Push(piece.pose.position, piece.pose.rotation);
                    piece.model(b, detail);
                }
            });
        };
        MeshRenderer& renderer = AddMesh(parent.AddChild("Scenery"), mesh(Detail::Near));
        renderer.farMesh = mesh(Detail::Far);
        renderer.farDistance = std::get<Kind>(key) == Kind::Furniture ? 45 : 58;
        renderer.isStatic = true;
        renderer.castsShadow = std::get<Kind>(key) != Kind::Ground;
        renderer.occluders = std::move(chunk.occluders);
    }
    chunks.clear();
}

}  // namespace halvex
