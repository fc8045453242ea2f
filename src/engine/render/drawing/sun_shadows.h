#pragma once

#include <optional>

#include "engine/render/drawing/mesh_painter.h"

namespace halvex {

/// A renderer with its bounds in the world.
struct Placed {
    const MeshRenderer* renderer;
    Bounds bounds;
};

/// Two shadow maps side by side in one texture: a fine one round the camera and a coarse one of the whole world. The
/// scenery is drawn into them only when it changes or the camera has travelled. In a frame, the patches that moving
/// things darkened are put back from a copy, and those things are drawn again.
class SunShadows {
public:
    static constexpr float kMoverRange = 42;  ///< Metres from the camera within which moving things cast shadows.

    SunShadows();

    void Invalidate() { nearCentre.reset(), farIsDrawn = false; }
    /// `upload` is called with each view before anything is drawn from it. Leaves the maps on texture unit 1.
    void Update(const View& camera, const Vec3& towardsSun, std::span<const Placed> scenery,
                std::span<const Placed> movers, MeshPainter& painter, const std::function<void(const View&)>& upload);
    /// The movers of the last update, with their bones.
    const DrawList& Casters() const { return casters; }
    /// Fills in how to find a point in the maps.
    void Describe(FrameUniforms& uniforms) const;

private:
    using Patch = glm::ivec4;  ///< Left, bottom, right and top, in texels.

    struct Map {
        explicit Map(int width);
        gl::Texture depths;
        gl::Framebuffer target;
    };

    void DrawScenery(const View& view, std::span<const Placed> scenery, float distance, MeshPainter& painter);
    Patch PatchOf(const Bounds& bounds) const;

    Map both;
    Map nearScenery;
    View nearView;
    View farView;
    std::optional<Vec3> nearCentre;
    bool farIsDrawn = false;
    std::vector<Patch> darkened;
    DrawList casters;
};

}  // namespace halvex
