#pragma once

#include <unordered_map>

#include "engine/render/drawing/horizon.h"
#include "engine/render/drawing/view.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace halvex {

/// A mesh in the driver's memory. Its triangles are sorted by the way they face, and each such group into small
/// neighbourhoods with their own bounds, so that the walls that look away and the parts that are out of sight can be
/// left out before their vertices cost anything.
class GpuMesh {
public:
    void Upload(const Mesh& mesh);
    int TriangleCount() const { return triangleCount; }
    void Draw(int instances = 1) const;
    /// For a mesh that is not scaled, placed at `pose`. Draws only what may face the view, touch `seen` and, given that
    /// horizon, rise above it, and tells how many triangles that was. `seen` is in world space.
    int DrawFacing(const View& view, const Pose& pose, const Frustum& seen, const Horizon* horizon = nullptr) const;
    /// For a jointed mesh, posed by `rows`, three for each bone. Leaves out what a bone turns away from the view, and
    /// tells how many triangles it sent.
    int DrawJointed(const View& view, std::span<const Vec4> rows) const;
    /// Draws only what may touch `seen`, which is in the mesh's space, whichever way it faces, and tells how many
    /// triangles that was.
    int DrawWithin(const Frustum& seen) const;

private:
    /// Triangles that lie close together and face the same way.
    struct Range {
        GLsizei first = 0;
        GLsizei count = 0;
        float rearmost = 0;  ///< The least distance of a face's plane from the origin, along the group's normal.
        Bounds bounds;
        int bone = -1;  ///< That moves all of its triangles, if only one does.
    };
    struct Group {
        std::size_t firstRange = 0;
        std::size_t endRange = 0;
        float rearmost = std::numeric_limits<float>::max();  ///< The least of its ranges'.
    };

    /// In an order that keeps together what is seen together. Zero stands for every other way.
    static constexpr std::array<Vec3, 7> kFacings{
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, -1, 0}, {0, 0, -1}, {-1, 0, 0}}};

    /// Joins the ranges that are sent, in the order of their indices, into as few runs as their gaps allow, and sends
    /// the runs together.
    class Calls;

    void DrawRange(GLsizei first, GLsizei count, int instances) const;

    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    int triangleCount = 0;
    int boneCount = 0;  ///< Of those that move a range on their own.
    std::array<Group, kFacings.size()> groups;
    std::vector<Range> ranges;  ///< In the order of their indices.
};

/// Uploads each mesh when it is first drawn or has changed, and lets go of those that are gone.
class GpuMeshes {
public:
    const GpuMesh& Get(const SharedMesh& mesh);
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::uint32_t revision = 0;
        GpuMesh uploaded;
    };

    std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace halvex
