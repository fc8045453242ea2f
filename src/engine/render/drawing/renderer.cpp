#include "engine/render/drawing/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/drawing/sky.h"
#include "engine/render/stage.h"

namespace halvex {
namespace {

constexpr float kOccluderRange = 220;  // Metres. Buildings further away hide too little to be worth their time.
constexpr float kSmallest = 0.008f;    // A moving thing smaller than this share of its distance is a few pixels.

Vec4 ToVec(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// The box, and all that its shadow on the ground may touch.
Bounds WithShadow(Bounds bounds, const Vec3& towardsSun) {
    const Vec3 fall = -towardsSun * (std::max(bounds.max.y, 0.0f) / towardsSun.y);
    bounds.Include(Bounds{bounds.min + Flat(fall), bounds.max + fall});
    return bounds;
}

/// The rectangle of the window round a gap, from -1 to 1 across, unless that is too wide to be worth it or reaches
/// behind the camera. Most of a distant tower is behind nearer ones, and this spares the depth tests that would find
/// that out, and the vertices of the parts that are hidden.
std::optional<Bounds> WindowOf(const Horizon::Gap& gap, const View& view) {
    constexpr int kSteps = 4;
    constexpr float kMargin = 0.012f;  // Of half the window: the gap's edges bulge a little between the steps.
    if (gap.rightYaw - gap.leftYaw > 40) return std::nullopt;
    Bounds seen;
    for (int step = 0; step <= kSteps; ++step) {
        const Vec3 level = Yaw(Lerp(gap.leftYaw, gap.rightYaw, static_cast<float>(step) / kSteps)) * kForward;
        for (const float slope : {gap.lowSlope, gap.highSlope}) {
            const Vec4 point = view.toClip * Vec4(level + kUp * slope, 0);
            if (point.w < 0.2f) return std::nullopt;
            seen.Include(Vec3(point) / point.w);
        }
    }
    return Bounds{glm::clamp(seen.min - kMargin, -1.0f, 1.0f), glm::clamp(seen.max + kMargin, -1.0f, 1.0f)};
}

glm::ivec4 PixelsOf(const Bounds& window, const glm::ivec2& size) {
    const auto pixel = [&](const Vec3& point) { return glm::ivec2((Vec2(point) * 0.5f + 0.5f) * Vec2(size)); };
    const glm::ivec2 low = pixel(window.min);
    return glm::ivec4(low, pixel(window.max) - low);
}

}  // namespace

void Renderer::FollowStage() {
    const Stage& stage = Stage::Get();
    if (!shadows) shadows.emplace();
    if (!sky || weather != stage.CurrentWeather()) {
        weather = stage.CurrentWeather();
        sky = PaintSky(weather);
        shadows->Invalidate();
    }
    if (std::exchange(sceneryRevision, stage.SceneryRevision()) != stage.SceneryRevision()) {
        scenery.clear();
        for (const MeshRenderer* renderer : stage.Scenery()) scenery.push_back({renderer, renderer->WorldBounds()});
        shadows->Invalidate();
        painter.Sweep();
    }
    if (++frames % 64 == 0) painter.Sweep();
}

void Renderer::FindHorizon(const View& view, const Vec2& halfExtent) {
    horizon.Reset(view.pose, halfExtent);
    for (const auto& [renderer, bounds] : scenery) {
        if (renderer->occluders.empty() || bounds.DistanceTo(view.pose.position) > kOccluderRange) continue;
        if (!view.frustum.Touches(bounds)) continue;
        for (const Bounds& occluder : renderer->occluders) horizon.Add(occluder);
    }
    horizon.Close();
}

void Renderer::ListScenery(const View& view, const glm::ivec2& size) {
    const Vec3 eye = view.pose.position;
    sceneryList.Clear();
    for (const auto& [renderer, bounds] : scenery) {
        const float distance = bounds.DistanceTo(eye);
        if (distance > renderer->drawDistance || !view.frustum.Touches(bounds)) continue;
        const std::optional<Horizon::Gap> gap = horizon.GapFor(bounds);
        if (!gap) continue;

        const std::size_t first = sceneryList.opaque.size();
        sceneryList.Add(*renderer, distance);
        const std::optional<Bounds> window = WindowOf(*gap, view);
        for (DrawList::Item& item : std::span(sceneryList.opaque).subspan(first)) {
            if (window) {
                item.scissor = PixelsOf(*window, size);
                item.seen = view.Within(Vec2(window->min), Vec2(window->max));
            }
            // What casts no shadow is ground. The higher the camera, the more of it is covered, and the later it goes.
            if (!renderer->castsShadow) item.distance += eye.y * 5;
        }
    }
    std::ranges::stable_sort(sceneryList.opaque, {}, &DrawList::Item::distance);
    std::ranges::stable_sort(sceneryList.blended, std::greater(), &DrawList::Item::distance);
}

void Renderer::FindMovers(const View& view) {
    const auto shows = [&](const Bounds& bounds) { return view.frustum.Touches(bounds) && !horizon.Hides(bounds); };
    const Vec3 towardsSun = weather.TowardsSun();
    seenMovers.clear();
    shadowedMovers.clear();
    for (const MeshRenderer* renderer : Stage::Get().Movers()) {
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        const float distance = bounds.DistanceTo(view.pose.position);
        if (distance > renderer->drawDistance || Length(bounds.Size()) < distance * kSmallest) continue;
        if (shows(bounds)) seenMovers.emplace_back(renderer, distance);
        if (renderer->castsShadow && distance < SunShadows::kMoverRange && shows(WithShadow(bounds, towardsSun))) {
            shadowedMovers.push_back({renderer, bounds});
        }
    }
}

void Renderer::ListMovers() {
    moverList.Clear();
    for (const auto& [renderer, distance] : seenMovers) moverList.Add(*renderer, distance, &shadows->Casters());
    std::ranges::stable_sort(moverList.opaque, {}, [](const DrawList::Item& item) {
        return std::tuple(item.jointed, item.mesh->get(), item.material);
    });
    std::ranges::stable_sort(moverList.blended, std::greater(), &DrawList::Item::distance);
}

void Renderer::DescribeFrame(const Camera& camera) {
    constexpr float kFade = 0.4f;  // The share of the view's depth over which the world melts into the haze.
    uniforms.eye = {camera.Object().Position(), std::fmod(Time::Now(), 3600.0)};
    uniforms.towardsSun = {weather.TowardsSun(), 0};
    uniforms.sunlight = ToVec(weather.sunlight);
    uniforms.skyLight = ToVec(weather.skyLight);
    uniforms.groundLight = ToVec(weather.groundLight);
    uniforms.zenith = ToVec(weather.zenith);
    uniforms.horizon = ToVec(weather.horizon);
    uniforms.haze = {1 / weather.hazeDistance, 1 / kFade, 1 / (kFade * camera.farClip), 0};
    shadows->Describe(uniforms);
}

void Renderer::Upload(const View& view) {
    uniforms.toClip = view.toClip;
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(uniforms), &uniforms, GL_STREAM_DRAW);
}

void Renderer::DrawWorld(const View& view) {
    constexpr auto kColor = MeshPainter::Pass::Color;
    glClearColor(weather.horizon.r, weather.horizon.g, weather.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const DrawList* list : {&moverList, &sceneryList}) {
        painter.Draw(list->opaque, list->rows, view, kColor, &horizon);
    }

    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    painter.DrawSky(sky, view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    for (const DrawList* list : {&sceneryList, &moverList}) {
        painter.Draw(list->blended, list->rows, view, kColor, &horizon);
    }
    glDisable(GL_CULL_FACE);
    particles.Draw(Stage::Get().effects, view);
}

void Renderer::Draw(GLuint target, const glm::ivec2& size) {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    const auto bindTarget = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, size.x, size.y);
    };

    if (const Ref<Camera> camera = Camera::Main()) {
        const View view = View::Of(*camera);
        FollowStage();
        FindHorizon(view, camera->HalfExtent());
        FindMovers(view);
        shadows->Update(view, weather.TowardsSun(), scenery, shadowedMovers, painter,
                        [this](const View& sunView) { Upload(sunView); });
        painter.HandOver();
        // The driver lets the first lit draw wait until the shadows are filled, so this thread lists what the camera
        // sees meanwhile.
        ListScenery(view, size);
        ListMovers();
        DescribeFrame(*camera);
        Upload(view);
        bindTarget();
        DrawWorld(view);
    } else {
        bindTarget();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace halvex
