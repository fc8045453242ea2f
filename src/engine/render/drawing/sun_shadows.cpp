#include "engine/render/drawing/sun_shadows.h"

#include <glm/gtc/matrix_transform.hpp>

namespace halvex {
namespace {

constexpr int kTexels = 2048;
constexpr Vec3 kNearSize{150, 120, 1300};  // Metres. The sun's slant stretches the second over the ground.
constexpr Vec3 kFarSize{1150, 850, 1300};
constexpr float kStray = 22;  // Metres that the camera may travel before the near map follows.

glm::mat4 ToUnitCube(const View& view) {
    return glm::scale(glm::translate(glm::mat4(1), Vec3(0.5f)), Vec3(0.5f)) * view.toClip;
}

void ClearSquare(int left) {
    glViewport(left, 0, kTexels, kTexels);
    glScissor(left, 0, kTexels, kTexels);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The rim stays clear, for whatever lies beyond the map.
    glScissor(left + 3, 3, kTexels - 6, kTexels - 6);
}

}  // namespace

SunShadows::Map::Map(int width) {
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, kTexels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

SunShadows::SunShadows() : both(2 * kTexels), nearScenery(kTexels) {}

void SunShadows::DrawScenery(const View& view, std::span<const Placed> scenery, float distance, MeshPainter& painter) {
    casters.Clear();
    for (const auto& [renderer, bounds] : scenery) {
        const bool casts = renderer->castsShadow && distance < renderer->drawDistance;
        if (casts && view.frustum.Touches(bounds)) casters.Add(*renderer, distance);
    }
    painter.Draw(casters.opaque, casters.rows, view, MeshPainter::Pass::Depth);
}

SunShadows::Patch SunShadows::PatchOf(const Bounds& bounds) const {
    Bounds seen;
    for (int i = 0; i < 8; ++i) seen.Include(Vec3(nearView.toClip * Vec4(bounds.Corner(i), 1)));
    const Vec4 texels = (Vec4(seen.min.x, seen.min.y, seen.max.x, seen.max.y) + 1.0f) * (kTexels / 2.0f);
    return glm::clamp(texels + Vec4(-4, -4, 5, 5), 0.0f, float{kTexels});
}

void SunShadows::Update(const View& camera, const Vec3& towardsSun, std::span<const Placed> scenery,
                        std::span<const Placed> movers, MeshPainter& painter,
                        const std::function<void(const View&)>& upload) {
    const Quat sunward = LookRotation(-towardsSun);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 1);

    if (!std::exchange(farIsDrawn, true)) {
        farView = View::Parallel({kZero, sunward}, kFarSize);
        upload(farView);
        glBindFramebuffer(GL_FRAMEBUFFER, both.target);
        ClearSquare(kTexels);
        glEnable(GL_SCISSOR_TEST);
        DrawScenery(farView, scenery, 200, painter);
        glDisable(GL_SCISSOR_TEST);
    }

    const Vec3 centre = Flat(camera.pose.position + camera.pose.rotation * kForward * 10.0f);
    if (!nearCentre || Distance(centre, *nearCentre) > kStray) {
        nearCentre = centre;
        // On whole texels, so that edges stay as they were, and at the far map's depth, so that one depth serves both.
        const Vec2 texel = Vec2(kNearSize) / float{kTexels};
        const Vec2 across = glm::round(Vec2(Inverse(sunward) * centre) / texel) * texel;
        nearView = View::Parallel({sunward * Vec3(across, 0), sunward}, kNearSize);
        upload(nearView);
        glBindFramebuffer(GL_FRAMEBUFFER, nearScenery.target);
        ClearSquare(0);
        DrawScenery(nearView, scenery, 0, painter);
        darkened = {{0, 0, kTexels, kTexels}};
    }

    glBindFramebuffer(GL_READ_FRAMEBUFFER, nearScenery.target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, both.target);
    for (const Patch& p : darkened) {
        glBlitFramebuffer(p.x, p.y, p.z, p.w, p.x, p.y, p.z, p.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    darkened.clear();
    casters.Clear();
    for (const auto& [renderer, bounds] : movers) {
        darkened.push_back(PatchOf(bounds));
        // A shadow shows less than the thing itself, so the far mesh will do sooner.
        casters.Add(*renderer, bounds.DistanceTo(camera.pose.position) * 2.5f);
    }
    upload(nearView);
    glViewport(0, 0, kTexels, kTexels);
    // Each hand-over costs the raster threads a pass over all the tiles of both maps, and little else here, where the
    // triangles are small and only deep.
    painter.Draw(casters.opaque, casters.rows, nearView, MeshPainter::Pass::Depth, nullptr,
                 MeshPainter::HandOvers::Never);

    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindTexture(GL_TEXTURE_2D, both.depths);
    glActiveTexture(GL_TEXTURE0);
}

void SunShadows::Describe(FrameUniforms& uniforms) const {
    // Across, the near map is the left half of the texture and the far map the right half.
    const glm::mat4 toLeftHalf = glm::scale(glm::mat4(1), {0.5f, 1, 1});
    uniforms.toNearShadow = toLeftHalf * ToUnitCube(nearView);
    uniforms.nearToFarScale = Vec4(kNearSize / kFarSize, 0);
    const Vec4 farOffset = ToUnitCube(farView) * Vec4(nearView.pose.position, 1) - uniforms.nearToFarScale / 2.0f;
    uniforms.nearToFarOffset = {farOffset.x * 0.5f + 0.5f, farOffset.y, 0, 0};
}

}  // namespace halvex
