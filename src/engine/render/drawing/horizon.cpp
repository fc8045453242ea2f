#include "engine/render/drawing/horizon.h"

#include <algorithm>

namespace halvex {
namespace {

constexpr float kOpen = -1e9f;
constexpr float kClosed = 1e9f;

/// Bands widen with distance: 5 m at 25 m, and 10 m at 100 m.
float BandAt(float distance) {
    return 2 * std::sqrt(distance);
}

}  // namespace

void Horizon::Reset(const Pose& camera, const Vec2& halfExtent) {
    eye = camera.position;
    steepest = kClosed;
    slopes.assign(static_cast<std::size_t>(kBands) * kSectors, kOpen);

    const Vec3 ahead = Normalized(Flat(camera.rotation * kForward));
    float widest = 0;
    float top = kOpen;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 ray = camera.rotation * Vec3(corner * halfExtent, 1);
        const float reach = glm::dot(ray, ahead);
        // A view that takes in the zenith or the nadir looks every way.
        if (reach < 0.05f) return;
        widest = std::max(widest, Angle(Flat(ray), ahead));
        top = std::max(top, std::max(ray.y, 0.0f) / reach);
    }
    steepest = top;
    const auto sector = [&](float degrees) {
        return static_cast<int>((YawOf(ahead) + degrees + 360) / 360 * kSectors);
    };
    for (int i = sector(widest) + 1; i < sector(360 - widest); ++i) slopes[i % kSectors] = kClosed;
}

Horizon::Extent Horizon::ExtentOf(const Bounds& bounds) const {
    const Vec2 low{bounds.min.x - eye.x, bounds.min.z - eye.z};
    const Vec2 high{bounds.max.x - eye.x, bounds.max.z - eye.z};
    const Vec2 nearest = glm::clamp(Vec2(0), low, high);
    // The corners on the left and on the right of the outline follow from which sides of the box the eye is on.
    const Vec2 left{low.y > 0 ? low.x : (high.y < 0 ? high.x : nearest.x),
                    low.x > 0 ? high.y : (high.x < 0 ? low.y : nearest.y)};
    const Vec2 right{low.y > 0 ? high.x : (high.y < 0 ? low.x : nearest.x),
                     low.x > 0 ? low.y : (high.x < 0 ? high.y : nearest.y)};
    const auto sector = [](const Vec2& point) { return (std::atan2(point.x, point.y) / (2 * kPi) + 1) * kSectors; };
    const float first = sector(left);
    const float last = sector(right);
    return {first, last < first ? last + kSectors : last, glm::length(nearest),
            glm::length(glm::max(glm::abs(low), glm::abs(high)))};
}

void Horizon::Add(const Bounds& occluder) {
    static const std::vector<Vec2> kRays = [] {
        std::vector<Vec2> rays;
        for (int i = 0; i < kSectors; ++i) {
            const float angle = static_cast<float>(i) * 2 * kPi / kSectors + 1e-6f;
            rays.emplace_back(1 / std::sin(angle), 1 / std::cos(angle));
        }
        return rays;
    }();
    const Extent extent = ExtentOf(occluder);
    if (extent.nearest < 0.5f) return;

    const auto entry = [&](int edge) {
        const Vec2 ray = kRays[edge % kSectors];
        return std::max(((ray.x > 0 ? occluder.min.x : occluder.max.x) - eye.x) * ray.x,
                        ((ray.y > 0 ? occluder.min.z : occluder.max.z) - eye.z) * ray.y);
    };
    const float rise = occluder.max.y - eye.y;
    for (int sector = static_cast<int>(extent.first) + 1; sector + 1 < extent.last; ++sector) {
        const float distance = std::max(entry(sector), entry(sector + 1));
        const int band = static_cast<int>(BandAt(distance)) + 1;
        if (band >= kBands) continue;
        float& slope = slopes[band * kSectors + sector % kSectors];
        slope = std::max(slope, rise / (rise > 0 ? distance : extent.nearest));
    }
}

void Horizon::Close() {
    for (std::size_t i = kSectors; i < slopes.size(); ++i) slopes[i] = std::max(slopes[i], slopes[i - kSectors]);
}

std::optional<Horizon::Gap> Horizon::GapFor(const Bounds& bounds) const {
    const Extent extent = ExtentOf(bounds);
    if (extent.nearest < 1) return Gap();
    const float top = bounds.max.y - eye.y;
    const float bottom = bounds.min.y - eye.y;
    const float high = std::min(top / (top > 0 ? extent.nearest : extent.furthest), steepest);
    const int band = std::min(static_cast<int>(BandAt(extent.nearest)), kBands - 1);

    std::optional<Gap> gap;
    const auto yaw = [](int sector) { return static_cast<float>(sector) * 360 / kSectors; };
    for (int sector = static_cast<int>(extent.first); sector <= static_cast<int>(extent.last); ++sector) {
        const float skyline = slopes[band * kSectors + sector % kSectors];
        if (skyline >= high) continue;
        if (!gap) gap = Gap{yaw(sector), 0, skyline, high};
        gap->rightYaw = yaw(sector + 1);
        gap->lowSlope = std::min(gap->lowSlope, skyline);
    }
    if (gap) gap->lowSlope = std::max(gap->lowSlope, bottom / (bottom > 0 ? extent.furthest : extent.nearest));
    return gap;
}

}  // namespace halvex
