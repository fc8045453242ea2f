#include "gameplay/boats/waves.h"

#include <algorithm>
#include <array>
#include <optional>

namespace halvex {
namespace {

/// Runs from 0 to 1 and back again, so that the texture mirrors instead of jumping.
float Mirrored(float t) {
    const float remainder = std::fmod(t, 2.0f);
    return remainder > 1 ? 2 - remainder : remainder;
}

}  // namespace

void Waves::OnStart() {
    std::vector<Vec2> uvs;
    for (int x = 0; x <= Dimension; ++x) {
        for (int z = 0; z <= Dimension; ++z) {
            const Vec3& vertex = vertices.emplace_back(x, 0, z);
            uvs.emplace_back(Mirrored(vertex.x / UVScale), Mirrored(vertex.z / UVScale));
        }
    }
    stamps.assign(vertices.size(), frame);
    Mesh = std::make_shared<halvex::Mesh>();
    Mesh->name = Object().name;
    Mesh->SetPositions(vertices);
    Mesh->SetTriangles(MakeTriangles());
    Mesh->SetUvs(uvs);
    Mesh->RecalculateNormals();
    Mesh->RecalculateBounds();
    MeshFilter = AddMesh(Object(), Mesh, material);
    MeshFilter->castsShadow = false;
}

// Six entries for each vertex; those of the last row and column, which begin no cell, stay 0.
std::vector<std::uint32_t> Waves::MakeTriangles() const {
    std::vector<std::uint32_t> triangles(6 * vertices.size(), 0);
    for (int x = 0; x < Dimension; ++x) {
        for (int z = 0; z < Dimension; ++z) {
            const std::array cell{index(x, z), index(x + 1, z + 1), index(x + 1, z),
                                  index(x, z), index(x, z + 1),     index(x + 1, z + 1)};
            std::ranges::copy(cell, triangles.begin() + std::ptrdiff_t{6} * index(x, z));
        }
    }
    return triangles;
}

void Waves::OnUpdate() {
    ++frame;
    time = static_cast<float>(Time::Now());
    // An octave without a scale, which sets the level of the water, is the same everywhere.
    levels.clear();
    for (const Octave& octave : Octaves) {
        levels.push_back(octave.scale == Vec2{0, 0} ? std::optional(OctaveHeight(octave, kZero, std::nullopt))
                                                    : std::nullopt);
    }
    // The noise of an octave that rises and falls in place is only its phase, which stays.
    phaseScales.resize(Octaves.size());
    phases.resize(Octaves.size() * vertices.size());
    for (std::size_t i = 0; i < Octaves.size(); ++i) {
        const Octave& octave = Octaves[i];
        if (!octave.alternate || phaseScales[i] == std::optional(octave.scale)) continue;
        phaseScales[i] = octave.scale;
        for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
            phases[i * vertices.size() + vertex] = PhaseOf(octave, vertices[vertex]);
        }
    }
    if (seen) Refresh();
}

// Visibility is told before the frame is drawn, so the mesh never shows waves that it missed while it was unseen.
void Waves::OnVisibilityChanged(bool visible) {
    seen = visible;
    if (seen) Refresh();
}

void Waves::Refresh() {
    for (int vertex = 0; vertex < std::ssize(vertices); ++vertex) HeightOf(vertex);
    Mesh->SetPositions(vertices);
    Mesh->RecalculateNormals();
    Mesh->RecalculateBounds();
}

float Waves::HeightOf(int vertex) const {
    Vec3& position = vertices[vertex];
    if (std::exchange(stamps[vertex], frame) == frame) return position.y;
    position.y = 0;
    for (std::size_t i = 0; i < Octaves.size(); ++i) {
        const bool level = i < levels.size() && levels[i];
        const bool phased = i < phaseScales.size() && phaseScales[i] == std::optional(Octaves[i].scale);
        const std::optional phase = phased ? std::optional(phases[i * vertices.size() + vertex]) : std::nullopt;
        position.y += level ? *levels[i] : OctaveHeight(Octaves[i], position, phase);
    }
    return position.y;
}

float Waves::PhaseOf(const Octave& octave, const Vec3& vertex) const {
    const auto cells = static_cast<float>(Dimension);
    const Vec2 place = Vec2{vertex.x, vertex.z} * octave.scale;
    return 2 * kPi * PerlinNoise(place.x / cells, place.y / cells);
}

float Waves::OctaveHeight(const Octave& octave, const Vec3& vertex, std::optional<float> phase) const {
    if (octave.alternate) {
        return std::cos((phase ? *phase : PhaseOf(octave, vertex)) + glm::length(octave.speed) * time) * octave.height;
    }
    const auto cells = static_cast<float>(Dimension);
    const Vec2 scrolled = (Vec2{vertex.x, vertex.z} * octave.scale + time * octave.speed) / cells;
    return (PerlinNoise(scrolled.x, scrolled.y) - 0.5f) * octave.height;
}

float Waves::GetHeight(const Vec3& position) const {
    if (vertices.empty() || !IsFinite(position)) return 0;
    const Vec3 scale = Object().Scale();
    const Vec3 offset = position - Object().Position();
    const Vec3 local{offset.x / scale.x, 0, offset.z / scale.z};

    std::array<float, 4> heights{};
    std::array<float, 4> distances{};
    const auto onGrid = [this](float value, bool roundUp) {
        return Clamp(roundUp ? std::ceil(value) : std::floor(value), 0, static_cast<float>(Dimension));
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 corner{onGrid(local.x, i >= 2), 0, onGrid(local.z, i % 2 == 1)};
        heights[i] = HeightOf(index(corner.x, corner.z));
        distances[i] = Distance(local, corner);
    }

    const float farthest = std::ranges::max(distances);
    float weighted = 0;
    float weights = 0;
    float sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        weighted += (farthest - distances[i]) * heights[i];
        weights += farthest - distances[i];
        sum += heights[i];
    }
    // No corner has any weight where all are equally far: at a cell's centre, on a vertex, beyond a corner of the grid.
    return (weights > 0 ? weighted / weights : sum / 4) * scale.y;
}

}  // namespace halvex
