/*
 * Uploads meshes with their triangles regrouped so that parts can be skipped, and draws what is
 * left. Upload sorts the triangles by facing and cuts each group into ranges with bounds and a
 * bone. The draws that cull test these ranges in index order and pass the survivors to Calls,
 * which joins neighbours and sends them in batches. The cache uploads on demand, so a mesh taken
 * from it is ready to draw.
 */
#include "engine/render/drawing/gpu_mesh.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace halvex {

namespace {

// A range that is smaller is not worth its test, and one that is larger is seldom hidden in whole. On a software
// driver a triangle sent in vain costs more than a call.
constexpr GLsizei kRangeTriangles = 24;
constexpr float kRangeWidth = 12;  // Metres, unless a single triangle is wider.

float Widest(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z});
}

}  // namespace

// The number of indices must be a multiple of three, or the backward walk steps past the
// beginning.
void GpuMesh::Upload(const Mesh& mesh) {
    const std::vector<Vertex>& points = mesh.Vertices();
    const std::vector<std::uint32_t>& triangles = mesh.Triangles();
    std::array<std::vector<std::uint32_t>, kFacings.size()> sorted;
    // Backwards: trim is modelled after the wall that it covers, and what is drawn first spares the pixels behind it.
    for (auto end = triangles.end(); end != triangles.begin(); end -= 3) {
        const Vec3& a = points[end[-3]].position;
        const Vec3 normal = Normalized(glm::cross(points[end[-2]].position - a, points[end[-1]].position - a));
        // 0.9999 lets a face lean about 0.8 degrees from its axis. The zero entry gives a product
        // of 0 and cannot match, so slanted faces reach it through the fallback below.
        auto facing = std::ranges::find_if(kFacings, [&](const Vec3& way) { return glm::dot(way, normal) > 0.9999f; });
        if (facing == kFacings.end()) facing = std::ranges::find(kFacings, kZero);
        const auto group = facing - kFacings.begin();
        sorted[group].insert(sorted[group].end(), end - 3, end);
    }
    // Each group is cut into runs of neighbours. A thing is modelled part by part, so the runs are small without
    // changing the order, on which the pixels of flush trim depend.
    std::vector<std::uint32_t> all;
    ranges.clear();
    boneCount = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Group& group = groups[i];
        group = {.firstRange = ranges.size()};
        const std::vector<std::uint32_t>& own = sorted[i];
        for (std::size_t corner = 0; corner < own.size(); corner += 3) {
            Bounds triangle;
            for (std::size_t k = corner; k < corner + 3; ++k) triangle.Include(points[own[k]].position);
            const int first = points[own[corner]].bone;
            const bool rigid = points[own[corner + 1]].bone == first && points[own[corner + 2]].bone == first;
            // A triangle shared between bones, or moved by one past the limit, gets -1, which
            // DrawJointed does not cull.
            const int bone = rigid && first < kMaxBones ? first : -1;
            // Growth is judged before the range takes the triangle. A 10 m range that would become
            // 13 m is cut, while one that began 20 m wide accepts what keeps it within 20 m.
            Bounds grown = triangle;
            if (ranges.size() > group.firstRange) grown.Include(ranges.back().bounds);
            // A range keeps to one bone, so that a jointed mesh can be left out where that bone turns it away.
            if (ranges.size() == group.firstRange || ranges.back().count == kRangeTriangles * 3 ||
                ranges.back().bone != bone || Widest(grown) > std::max(kRangeWidth, Widest(ranges.back().bounds))) {
                // The group's own indices join the whole list after this loop, so their offset is
                // added here: with 300 indices from earlier groups, a range that begins at corner
                // 72 starts at 372.
                ranges.push_back({.first = static_cast<GLsizei>(all.size() + corner),
                                  .rearmost = std::numeric_limits<float>::max(),
                                  .bone = bone});
                grown = triangle;
            }
            boneCount = std::max(boneCount, bone + 1);
            Range& range = ranges.back();
            range.count += 3;
            range.bounds = grown;
            // One corner stands for the triangle, whose face is nearly square to the axis. For the
            // zero facing both this and the eye's product are 0, so slanted faces pass that test.
            range.rearmost = std::min(range.rearmost, glm::dot(kFacings[i], points[own[corner]].position));
            group.rearmost = std::min(group.rearmost, range.rearmost);
        }
        group.endRange = ranges.size();
        all.insert(all.end(), own.begin(), own.end());
    }
    triangleCount = static_cast<int>(all.size() / 3);

    const auto fill = [&](GLenum target, GLuint buffer, const auto& items) {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(),
                     mesh.Revision() == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    };
    // The vertex array records the index buffer and, for each attribute, the vertex buffer bound
    // at that moment, so it is bound before the fills and the attributes.
    glBindVertexArray(layout);
    fill(GL_ARRAY_BUFFER, vertices, points);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, all);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, glow));
}

void GpuMesh::DrawRange(GLsizei first, GLsizei count, int instances) const {
    if (count == 0) return;
    glBindVertexArray(layout);
    const auto* offset = gl::BufferOffset(first * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
}

void GpuMesh::Draw(int instances) const {
    DrawRange(0, TriangleCount() * 3, instances);
}

// Finish must follow the last Add, since nothing is sent on destruction. Ranges at 0 to 72, 72 to
// 144 and 216 to 288 become two runs, 0 to 144 and 216 to 288.
class GpuMesh::Calls {
public:
    explicit Calls(const GpuMesh& mesh) : mesh(mesh) {}

    void Add(const Range& range) {
        if (range.first != end) {
            Close();
            first = range.first;
        }
        end = range.first + range.count;
    }
    /// Sends what is left, and tells how many triangles were sent in all.
    int Finish() {
        Close();
        Send();
        return drawn / 3;
    }

private:
    static constexpr std::size_t kRunsPerCall = 64;

    /// Ends the run of neighbouring ranges.
    void Close() {
        if (end == first) return;
        if (runs == kRunsPerCall) Send();
        counts[runs] = end - first;
        offsets[runs++] = gl::BufferOffset(first * sizeof(std::uint32_t));
        drawn += end - first;
        first = end;
    }
    void Send() {
        if (runs == 0) return;
        glBindVertexArray(mesh.layout);
        gl::DrawRuns(std::span(counts).first(runs), std::span(offsets).first(runs));
        runs = 0;
    }

    const GpuMesh& mesh;
    GLsizei first = 0;
    GLsizei end = 0;
    GLsizei drawn = 0;
    std::size_t runs = 0;
    std::array<GLsizei, kRunsPerCall> counts;
    std::array<const void*, kRunsPerCall> offsets;
};

int GpuMesh::DrawFacing(const View& view, const Pose& pose, const Frustum& seen, const Horizon* horizon) const {
    const Vec3& position = pose.position;
    const bool turned = pose.rotation != kUnturned;
    const Quat back = Inverse(pose.rotation);
    Vec3 eye = view.pose.position - (view.parallel ? view.pose.rotation * kForward * 1e6f : position);
    if (turned) eye = back * (view.parallel ? eye - position : eye);
    Frustum local = seen;
    for (Vec4& plane : local.planes) {
        // The shift uses the world normal and so comes before the turn. A plane facing +x with w
        // 0, for a mesh at x = 5, gets w 5 and passes through x = -5 in the mesh.
        plane.w += glm::dot(Vec3(plane), position);
        if (turned) plane = Vec4(back * Vec3(plane), plane.w);
    }
    // The horizon works in world space, so the bounds go back out for it. It is asked last, about
    // what the other tests left.
    const auto hidden = [&](const Bounds& bounds) {
        return turned ? horizon->Hides(bounds.Transformed(pose, kOne))
                      : horizon->Hides({bounds.min + position, bounds.max + position});
    };
    Calls calls(*this);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        const float along = glm::dot(kFacings[i], eye);
        // An eye behind a group's rearmost face is behind all of them. With faces at 2 and 5 along
        // the normal, an eye at 1 skips the group, while one at 3 goes on to the ranges.
        if (group.firstRange == group.endRange || along < group.rearmost) continue;
        for (const Range& range : std::span(ranges).subspan(group.firstRange, group.endRange - group.firstRange)) {
            if (along < range.rearmost || !local.Touches(range.bounds)) continue;
            if (horizon && hidden(range.bounds)) continue;
            calls.Add(range);
        }
    }
    return calls.Finish();
}

int GpuMesh::DrawJointed(const View& view, std::span<const Vec4> rows) const {
    // The eye in the space of each bone. A bone may be scaled, and a side of a plane stays that side in any such space.
    const Vec3 eye = view.parallel ? view.pose.position - view.pose.rotation * kForward * 1e6f : view.pose.position;
    std::array<Vec3, kMaxBones> eyes;
    for (int bone = 0; bone < boneCount; ++bone) {
        const auto own = rows.subspan(3 * static_cast<std::size_t>(bone), 3);
        const glm::mat3 turn(Vec3(own[0].x, own[1].x, own[2].x), Vec3(own[0].y, own[1].y, own[2].y),
                             Vec3(own[0].z, own[1].z, own[2].z));
        eyes[bone] = glm::inverse(turn) * (eye - Vec3(own[0].w, own[1].w, own[2].w));
    }
    Calls calls(*this);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        for (const Range& range : std::span(ranges).subspan(group.firstRange, group.endRange - group.firstRange)) {
            // Bounds are not tested here, as they enclose the vertices before posing, and the
            // group's rearmost is no use when the eye differs by bone.
            if (range.bone >= 0 && glm::dot(kFacings[i], eyes[range.bone]) < range.rearmost) continue;
            calls.Add(range);
        }
    }
    return calls.Finish();
}

int GpuMesh::DrawWithin(const Frustum& seen) const {
    Calls calls(*this);
    for (const Range& range : ranges) {
        if (seen.Touches(range.bounds)) calls.Add(range);
    }
    return calls.Finish();
}

const GpuMesh& GpuMeshes::Get(const SharedMesh& mesh) {
    Entry& entry = entries[mesh.get()];
    // A new entry holds an empty weak pointer, which counts as expired and so brings the first
    // upload. The same test catches a new mesh at the address of one that is gone.
    if (entry.source.expired() || entry.revision != mesh->Revision()) {
        entry.source = mesh;
        entry.revision = mesh->Revision();
        entry.uploaded.Upload(*mesh);
    }
    return entry.uploaded;
}

// References from Get to an erased entry end here; those to the others stay valid.
void GpuMeshes::Sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace halvex
