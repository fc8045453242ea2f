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

Horizon::Outline Horizon::OutlineOf(const Bounds& bounds) const {
    const Vec2 low{bounds.min.x - eye.x, bounds.min.z - eye.z};
    const Vec2 high{bounds.max.x - eye.x, bounds.max.z - eye.z};
    const Vec2 nearest = glm::clamp(Vec2(0), low, high);
    // The corners on the left and on the right of the outline follow from which sides of the box the eye is on.
    const Vec2 left{low.y > 0 ? low.x : (high.y < 0 ? high.x : nearest.x),
                    low.x > 0 ? high.y : (high.x < 0 ? low.y : nearest.y)};
    const Vec2 right{low.y > 0 ? high.x : (high.y < 0 ? low.x : nearest.x),
                     low.x > 0 ? low.y : (high.x < 0 ? high.y : nearest.y)};
    return {left, right, glm::length(nearest), glm::length(glm::max(glm::abs(low), glm::abs(high)))};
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
    const Outline outline = OutlineOf(occluder);
    if (outline.nearest < 0.5f) return;
    // Exactly, since a sector that is closed in error would hide what shows.
    const auto sector = [](const Vec2& point) { return (std::atan2(point.x, point.y) / (2 * kPi) + 1) * kSectors; };
    const float first = sector(outline.left);
    const float last = sector(outline.right) + (sector(outline.right) < first ? kSectors : 0);

    const auto entry = [&](int edge) {
        const Vec2 ray = kRays[edge % kSectors];
        return std::max(((ray.x > 0 ? occluder.min.x : occluder.max.x) - eye.x) * ray.x,
                        ((ray.y > 0 ? occluder.min.z : occluder.max.z) - eye.z) * ray.y);
    };
    const float rise = occluder.max.y - eye.y;
    for (int closed = static_cast<int>(first) + 1; closed + 1 < last; ++closed) {
        const float distance = std::max(entry(closed), entry(closed + 1));
        const int band = static_cast<int>(BandAt(distance)) + 1;
        if (band >= kBands) continue;
        float& slope = slopes[band * kSectors + closed % kSectors];
        slope = std::max(slope, rise / (rise > 0 ? distance : outline.nearest));
    }
}

void Horizon::Close() {
    // A band at a time, so that the compiler sees that a band and the one before do not overlap.
    for (int band = 1; band < kBands; ++band) {
        float* row = &slopes[static_cast<std::size_t>(band) * kSectors];
        for (int sector = 0; sector < kSectors; ++sector) row[sector] = std::max(row[sector], row[sector - kSectors]);
    }
}

std::optional<Horizon::Question> Horizon::Ask(const Bounds& bounds, const Outline& outline) const {
    // Most questions are asked, so the sectors come from a cheaper arctangent, widened by its error on either side:
    // a sector too many only costs a look.
    constexpr float kSlack = kQuickAtanError / (2 * kPi) * kSectors + 0.01f;
    if (outline.nearest < 1) return std::nullopt;
    const auto sector = [](const Vec2& point) { return (QuickAtan2(point.x, point.y) / (2 * kPi) + 1) * kSectors; };
    const float first = sector(outline.left);
    // A box that the eye is not over spans less than half the round, whichever side of ±180 each end fell.
    float span = sector(outline.right) - first;
    if (span < -0.5f * kSectors) span += kSectors;
    if (span > 0.5f * kSectors) span -= kSectors;
    const float top = bounds.max.y - eye.y;
    const int band = std::min(static_cast<int>(BandAt(outline.nearest)), kBands - 1);
    return Question{.from = static_cast<int>(first - kSlack),
                    .to = static_cast<int>(first + std::max(span, 0.0f) + kSlack),
                    .top = std::min(top / (top > 0 ? outline.nearest : outline.furthest), steepest),
                    .skyline = &slopes[band * kSectors]};
}

bool Horizon::Hides(const Bounds& bounds) const {
    const std::optional<Question> question = Ask(bounds, OutlineOf(bounds));
    if (!question) return false;
    for (int at = question->from; at <= question->to; ++at) {
        if (question->skyline[at % kSectors] < question->top) return false;
    }
    return true;
}

std::optional<Horizon::Gap> Horizon::GapFor(const Bounds& bounds) const {
    const Outline outline = OutlineOf(bounds);
    const std::optional<Question> question = Ask(bounds, outline);
    if (!question) return Gap();
    const float high = question->top;
    const auto skyline = [&](int at) { return question->skyline[at % kSectors]; };
    int left = question->from;
    while (left <= question->to && skyline(left) >= high) ++left;
    if (left > question->to) return std::nullopt;
    int right = question->to;
    while (skyline(right) >= high) --right;
    // Those between that are closed stand higher than any that is open.
    float lowest = high;
    for (int at = left; at <= right; ++at) lowest = std::min(lowest, skyline(at));

    const float bottom = bounds.min.y - eye.y;
    const auto yaw = [](int at) { return static_cast<float>(at) * 360 / kSectors; };
    return Gap{yaw(left), yaw(right + 1), std::max(lowest, bottom / (bottom > 0 ? outline.furthest : outline.nearest)),
               high};
}

}  // namespace halvex
