#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/drawing/gpu_mesh.h"
#include "engine/render/drawing/shaders.h"
#include "engine/render/mesh_renderer.h"

namespace halvex {

/// The meshes of one pass, each with where it stands.
class DrawList {
public:
    struct Item {
        const SharedMesh* mesh;
        const Material* material;
        float distance;
        int firstRow;  ///< Of three for the object, or of three for each bone.
        bool jointed;
        bool unscaled;  ///< Nor jointed.
        bool mirrored;
        Quat rotation;                      ///< Of the object.
        std::optional<glm::ivec4> scissor;  ///< The pixels outside which it is hidden: left, bottom, width, height.
        std::optional<Frustum> seen;        ///< In world space, the part of the view through which it shows.
    };

    void Clear();
    /// Adds its parts, or its far mesh if `distance` is beyond the far distance. A jointed one takes its bones from
    /// `posed` if that list holds them, since posing costs more than copying.
    void Add(const MeshRenderer& renderer, float distance, const DrawList* posed = nullptr);

    std::vector<Item> opaque;
    std::vector<Item> blended;
    std::vector<Vec4> rows;  ///< Of 3 by 4 matrices.

private:
    void AddRows(const Pose& pose, const Vec3& scale, const Pose& bone);
    /// The first of its rows, if this list holds a jointed renderer's bones.
    std::optional<int> BonesOf(const MeshRenderer& renderer) const;

    std::vector<std::pair<const MeshRenderer*, int>> jointed;  ///< And the first of their rows, in the order added.
};

/// The scissor rectangle for the first of the items, which has one, widened to take in those of the neighbours that
/// follow while that adds few pixels, so that they can keep it.
glm::ivec4 SharedScissor(std::span<const DrawList::Item> items);

/// Draws meshes, with the shader variant that each needs.
class MeshPainter {
public:
    enum class Pass { Color, Depth };
    /// Whether a software driver is told now and then to fill what it was given, or only when the caller says so.
    enum class HandOvers { Often, Never };

    explicit MeshPainter(bool software) : software(software) {}

    /// In their order; neighbours that share mesh and material become instances of one call. What the horizon of the
    /// view hides, if one is given, is left out.
    void Draw(std::span<const DrawList::Item> items, std::span<const Vec4> rows, const View& view, Pass pass,
              const Horizon* horizon = nullptr, HandOvers handOvers = HandOvers::Often);
    /// Behind everything, as if infinitely far away: of its directions, those that the view takes in.
    void DrawSky(const SharedMesh& dome, const View& view);
    /// A software driver transforms on this thread and fills pixels on the others, but only once it is told to. Telling
    /// it now and then lets the two overlap. A GPU is best left alone.
    void HandOver();
    void Sweep() { meshes.Sweep(); }

private:
    struct Variant {
        std::unique_ptr<gl::Program> program;
        GLint rows = -1;
        GLint tint = -1;
        GLint emission = -1;
        Vec4 tintIs{-1};  ///< What the uniforms hold: a program keeps them while others are in use.
        Vec4 emissionIs{-1};
    };

    /// What the driver was last told within a call. Others change it between calls.
    struct Bound {
        const Variant* variant = nullptr;
        GLenum frontFace = 0;
        std::optional<glm::ivec4> scissor;  ///< While the scissor test is on.
    };

    void Use(unsigned features, const Material& material, std::span<const Vec4> rows);
    void FaceFront(bool mirrored);
    /// Lets the first item show within its rectangle, if it has one.
    void Scissor(std::span<const DrawList::Item> items);

    bool software;
    Bound bound;
    int waiting = 0;  ///< Triangles since the last hand-over.
    GpuMeshes meshes;
    std::map<unsigned, Variant> variants;
    std::vector<Vec4> instanceRows;
};

}  // namespace halvex
