#include "engine/render/drawing/gpu_mesh.h"

#include <algorithm>

namespace halvex {

void GpuMesh::Upload(const Mesh& mesh) {
    const std::vector<Vertex>& points = mesh.Vertices();
    const std::vector<std::uint32_t>& triangles = mesh.Triangles();
    std::array<std::vector<std::uint32_t>, kFacings.size()> sorted;
    groups.fill({.rearmost = std::numeric_limits<float>::max()});
    // Backwards: trim is modelled after the wall that it covers, and what is drawn first spares the pixels behind it.
    for (auto end = triangles.end(); end != triangles.begin(); end -= 3) {
        const Vec3& a = points[end[-3]].position;
        const Vec3 normal = Normalized(glm::cross(points[end[-2]].position - a, points[end[-1]].position - a));
        auto facing = std::ranges::find_if(kFacings, [&](const Vec3& way) { return glm::dot(way, normal) > 0.9999f; });
        if (facing == kFacings.end()) facing = std::ranges::find(kFacings, kZero);
        const auto group = facing - kFacings.begin();
        sorted[group].insert(sorted[group].end(), end - 3, end);
        groups[group].rearmost = std::min(groups[group].rearmost, glm::dot(*facing, a));
    }
    std::vector<std::uint32_t> all;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i].first = static_cast<GLsizei>(all.size());
        groups[i].count = static_cast<GLsizei>(sorted[i].size());
        all.insert(all.end(), sorted[i].begin(), sorted[i].end());
    }

    const auto fill = [&](GLenum target, GLuint buffer, const auto& items) {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(),
                     mesh.Revision() == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    };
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

void GpuMesh::DrawFacing(const View& view, const Vec3& position) const {
    // Drawing so few triangles in vain is cheaper than another call.
    constexpr GLsizei kNotWorthSkipping = 16 * 3;
    const Vec3 eye = view.pose.position - (view.parallel ? view.pose.rotation * kForward * 1e6f : position);
    GLsizei first = 0;
    GLsizei end = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        if (group.count == 0 || glm::dot(kFacings[i], eye) < group.rearmost) continue;
        if (first == end || group.first - end > kNotWorthSkipping) {
            DrawRange(first, end - first, 1);
            first = group.first;
        }
        end = group.first + group.count;
    }
    DrawRange(first, end - first, 1);
}

const GpuMesh& GpuMeshes::Get(const SharedMesh& mesh) {
    Entry& entry = entries[mesh.get()];
    if (entry.source.expired() || entry.revision != mesh->Revision()) {
        entry.source = mesh;
        entry.revision = mesh->Revision();
        entry.uploaded.Upload(*mesh);
    }
    return entry.uploaded;
}

void GpuMeshes::Sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace halvex
