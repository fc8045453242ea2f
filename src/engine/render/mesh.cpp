/*
 * Keeps a mesh's vertices and triangles and puts costly work off until someone reads them. `Lazy`
 * stores a modelling function and `RecalculateNormals` sets a flag; both readers settle these
 * through `Complete` before they return a list. The setters change the lists at once and raise the
 * revision.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/mesh_builder.h"

namespace halvex {

void Vertex::SetColor(const Color& value) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    color = {byte(value.r), byte(value.g), byte(value.b), byte(value.a)};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> triangles)
    : vertices(std::move(vertices)), triangles(std::move(triangles)) {
    RecalculateBounds();
}

// The result points to a const mesh, which keeps the setters away from lists that are still to be
// modelled.
SharedMesh Mesh::Lazy(const Bounds& bounds, std::function<void(MeshBuilder&)> model) {
    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = bounds;
    mesh->model = std::move(model);
    return mesh;
}

const std::vector<Vertex>& Mesh::Vertices() const {
    Complete();
    return vertices;
}

const std::vector<std::uint32_t>& Mesh::Triangles() const {
    Complete();
    return triangles;
}

// Vertices that remain keep their normal, uv and colour, and new ones get the defaults. Triangles
// and bounds are not touched, so set or recalculate them afterwards.
void Mesh::SetPositions(std::span<const Vec3> positions) {
    vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
    ++revision;
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
    if (uvs.size() != vertices.size()) throw std::invalid_argument("A mesh needs one uv for each vertex.");
    for (std::size_t i = 0; i < uvs.size(); ++i) vertices[i].uv = uvs[i];
    ++revision;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    const auto missing = [this](std::uint32_t index) { return index >= vertices.size(); };
    // Checked before anything is stored, so a throw leaves the mesh as it was. Positions must be
    // set first, since indices are compared with the present number of vertices.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, missing)) {
        throw std::invalid_argument("A triangle needs three of its mesh's vertices.");
    }
    triangles = std::move(indices);
    ++revision;
}

void Mesh::RecalculateNormals() {
    normalsDue = true;
    ++revision;
}

void Mesh::RecalculateBounds() {
    bounds = {};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
}

void Mesh::Complete() const {
    if (model) {
        MeshBuilder builder;
        // Taking the function out leaves null behind, so it runs once and its captures are
        // released.
        std::exchange(model, nullptr)(builder);
        vertices = std::move(builder.vertices);
        triangles = std::move(builder.triangles);
        vertices.shrink_to_fit();
        triangles.shrink_to_fit();
    }
    if (!std::exchange(normalsDue, false)) return;
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) -> Vertex& { return vertices.at(triangles[i + k]); };
        // The cross product is twice as long as the triangle's area, so large triangles weigh more
        // in a shared normal.
        const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (std::size_t k = 0; k < 3; ++k) corner(k).normal += area;
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

}  // namespace halvex
