#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace halvex {

/// A square of water, one unit to a cell from its object's origin along +x and +z, that heaves with layers of noise.
/// Its mesh follows the waves while a camera sees it; unseen, only the vertices that are asked about are worked out.
class Waves final : public Component {
public:
    struct Octave {
        Vec2 speed{0, 0};  ///< At which the noise scrolls. Of an alternating octave, its length is radians a second.
        Vec2 scale{0, 0};  ///< Periods of the noise across the square.
        float height = 0;
        bool alternate = false;  ///< Rises and falls in place, with the noise as its phase.
    };

    int Dimension = 10;  ///< Cells to a side.
    float UVScale = 2;   ///< Cells to a repeat of the texture.
    std::vector<Octave> Octaves;
    SharedMaterial material;

    // Made on start.
    Ref<MeshRenderer> MeshFilter;
    std::shared_ptr<halvex::Mesh> Mesh;

    /// The world height of the water at a position, or at the nearest border. The object's own height and rotation do
    /// not count.
    float GetHeight(const Vec3& position) const;

    /// Of the vertex at a grid point.
    int index(int x, int z) const { return (Dimension + 1) * x + z; }
    int index(float x, float z) const { return index(static_cast<int>(x), static_cast<int>(z)); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnVisibilityChanged(bool visible) override;
    std::vector<std::uint32_t> MakeTriangles() const;
    /// Brings every vertex and the mesh to the last frame's waves.
    void Refresh();
    /// Of the last frame; `phase` is that of an alternating octave at the vertex, if known.
    float OctaveHeight(const Octave& octave, const Vec3& vertex, std::optional<float> phase) const;
    float PhaseOf(const Octave& octave, const Vec3& vertex) const;
    /// Of the last frame.
    float HeightOf(int vertex) const;

    mutable std::vector<Vec3> vertices;
    mutable std::vector<std::uint32_t> stamps;     ///< The frame whose waves each vertex holds.
    std::uint32_t frame = 0;                       ///< Counts updates; before the first the water is flat.
    float time = 0;                                ///< Of the last update.
    std::vector<std::optional<float>> levels;      ///< Of each octave that is the same everywhere, at `time`.
    std::vector<float> phases;                     ///< Of each alternating octave at each vertex.
    std::vector<std::optional<Vec2>> phaseScales;  ///< The scale of each octave whose `phases` are worked out.
    bool seen = false;
};

}  // namespace halvex
