#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/drawing/horizon.h"
#include "engine/render/drawing/particle_painter.h"
#include "engine/render/drawing/sun_shadows.h"

namespace halvex {

/// Draws the stage as the main camera sees it. The OpenGL context must be current for as long as it lives.
class Renderer {
public:
    /// `software` says that the processor does the drawing.
    explicit Renderer(bool software) : painter(software) {}

    /// Fills that framebuffer and leaves it bound. Without a camera it only clears.
    void Draw(GLuint target, const glm::ivec2& size);

private:
    void FollowStage();
    void FindHorizon(const View& view, const Vec2& halfExtent);
    void ListScenery(const View& view, const glm::ivec2& size);
    void FindMovers(const View& view);
    /// Of those found, with the bones of those that cast shadows.
    void ListMovers();
    void DescribeFrame(const Camera& camera);
    void Upload(const View& view);
    void DrawWorld(const View& view);

    MeshPainter painter;
    ParticlePainter particles;
    std::optional<SunShadows> shadows;  ///< Made for the first frame that has a camera.
    Horizon horizon;
    gl::Buffer uniformBuffer;
    FrameUniforms uniforms;

    Weather weather;
    SharedMesh sky;
    int sceneryRevision = -1;
    std::vector<Placed> scenery;
    std::vector<std::pair<const MeshRenderer*, float>> seenMovers;  ///< And their distances.
    std::vector<Placed> shadowedMovers;
    DrawList moverList;
    DrawList sceneryList;
    int frames = 0;
};

}  // namespace halvex
