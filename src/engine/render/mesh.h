#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/bounds.h"

namespace halvex {

struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    Vec2 uv{0, 0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::uint8_t glow = 0;   ///< 255 shows the colour whatever the light.
    std::uint8_t gloss = 0;  ///< 255 mirrors the sky like glass.
    std::uint8_t bone = 0;
    std::uint8_t unused = 0;

    void SetColor(const Color& value);
};

class Mesh;
class MeshBuilder;
using SharedMesh = std::shared_ptr<const Mesh>;

/// Coloured triangles. The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to, from which its
/// corners run clockwise. Renderers that share a mesh are drawn together, so build each model once (a function-local
/// static will do: a mesh may outlive the engine).
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> triangles);
    /// A mesh that is modelled only when it is first drawn, so that a run without a window never pays for it. `bounds`
    /// must hold all of it.
    static SharedMesh Lazy(const Bounds& bounds, std::function<void(MeshBuilder&)> model);

    std::string name;

    const std::vector<Vertex>& Vertices() const;
    /// Three vertex indices for each triangle.
    const std::vector<std::uint32_t>& Triangles() const;
    const Bounds& GetBounds() const { return bounds; }

    // For a mesh that changes. Each takes a value for every vertex; `SetPositions` also sets their number.
    void SetPositions(std::span<const Vec3> positions);
    void SetUvs(std::span<const Vec2> uvs);
    void SetTriangles(std::vector<std::uint32_t> indices);
    /// Smooths across shared vertices. The work is put off until the vertices are read.
    void RecalculateNormals();
    void RecalculateBounds();

    /// Goes up with every change.
    std::uint32_t Revision() const { return revision; }

private:
    void Complete() const;

    mutable std::vector<Vertex> vertices;
    mutable std::vector<std::uint32_t> triangles;
    mutable std::function<void(MeshBuilder&)> model;
    mutable bool normalsDue = false;
    Bounds bounds;
    std::uint32_t revision = 0;
};

}  // namespace halvex
