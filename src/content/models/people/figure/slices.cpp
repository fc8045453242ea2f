/*
 * Turns profiles, which are stacks of horizontal slices, into meshes. Solid, Band and Tube sweep
 * an outline through the slices; FrontPatch and BackPatch lay flat shapes on the surface those
 * slices describe. SliceAt reads a profile between its slices, and both Stretch and the patches
 * build on it. Profiles must list their slices from low to high.
 */
#include "content/models/people/figure/slices.h"

#include <algorithm>
#include <array>

namespace halvex::human {
namespace {

constexpr float kSheet = 0.002f;  ///< Metres between a surface and what is drawn on it.

// The front and back edges are straight across, up to kFlatFront of the half width. A patch within
// that stretch needs only a depth from the profile.
constexpr std::array<Vec2, 8> kOctagon{{{kFlatFront, 1},
                                        {1, 0.42f},
                                        {1, -0.42f},
                                        {kFlatFront, -1},
                                        {-kFlatFront, -1},
                                        {-1, -0.42f},
                                        {-1, 0.42f},
                                        {-kFlatFront, 1}}};
// The side corners reach 1.08, so tubes and ovals come out 8% wider than the size asked for.
constexpr std::array<Vec2, 6> kHexagon{{{0.55f, 1}, {1.08f, 0}, {0.55f, -1}, {-0.55f, -1}, {-1.08f, 0}, {-0.55f, 1}}};

void Skin(MeshBuilder& b, const Profile& profile, std::span<const Vec2> outline, Color color, bool capped) {
    std::vector<std::vector<Vec3>> rings;
    for (const Slice& slice : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2& corner : outline) {
            // Maps the outline's -1 to 1 onto back to front. With back -0.1 and front 0.112, a
            // corner at 0.42 lands at -0.1 + 0.71 * 0.212 = 0.05.
            const float z = Lerp(slice.back, slice.front, (corner.y + 1) / 2);
            ring.emplace_back(corner.x * slice.halfWidth, slice.y + slice.slope * z, z);
        }
    }
    b.Loft(rings, color, capped);
}

/// The part of a convex shape between two heights.
std::vector<Vec2> Between(std::vector<Vec2> corners, float low, float high) {
    // Cuts twice, first keeping what is above `low`, then what is below `high`. The sign in
    // `inside` lets one test serve both.
    for (const auto& [edge, inside] : {std::pair{low, 1.0f}, std::pair{high, -1.0f}}) {
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2& from = corners[i];
            const Vec2& to = corners[(i + 1) % corners.size()];
            if ((from.y - edge) * inside >= 0) kept.push_back(from);
            // Strictly less than zero, so a corner lying on the edge is kept once and not added
            // again as a crossing.
            if ((from.y - edge) * (to.y - edge) < 0) kept.push_back(Lerp(from, to, InverseLerp(from.y, to.y, edge)));
        }
        corners = std::move(kept);
    }
    return corners;
}

// The surface creases at every slice, so a patch is cut there into pieces that each lie flat.
void Patch(MeshBuilder& b, const Profile& profile, const std::vector<Vec2>& corners, Color color, float lift) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        std::vector<Vec3> piece;
        for (const Vec2& corner : Between(corners, profile[i].y, profile[i + 1].y)) {
            const Slice slice = SliceAt(profile, corner.y);
            piece.emplace_back(corner, (lift > 0 ? slice.front : slice.back) + lift);
        }
        // A shape that misses this stretch, or only touches its border, leaves fewer than three
        // corners.
        if (piece.size() < 3) continue;
        // Turns the piece to face the way it is lifted: forward for a positive lift, backward for
        // a negative one.
        if (glm::cross(piece[1] - piece[0], piece[2] - piece[0]).z * lift < 0) std::ranges::reverse(piece);
        b.Polygon(piece, color);
    }
}

}  // namespace

Slice SliceAt(const Profile& profile, float y) {
    std::size_t i = 0;
    while (i + 2 < profile.size() && profile[i + 1].y < y) ++i;
    const Slice& low = profile[i];
    const Slice& high = profile[i + 1];
    const float t = InverseLerp(low.y, high.y, y);
    return {y, Lerp(low.halfWidth, high.halfWidth, t), Lerp(low.front, high.front, t), Lerp(low.back, high.back, t)};
}

Profile Stretch(const Profile& profile, float fromY, float toY, float thickness) {
    Profile part{SliceAt(profile, fromY)};
    for (const Slice& slice : profile) {
        // Strict on both sides, because the two ends are added separately and would otherwise
        // appear twice.
        if (slice.y > fromY && slice.y < toY) part.push_back(slice);
    }
    part.push_back(SliceAt(profile, toY));
    for (Slice& slice : part) {
        // Thickens outwards only; heights stay, so the ends don't grow.
        slice = {slice.y, slice.halfWidth + thickness, slice.front + thickness, slice.back - thickness};
    }
    return part;
}

void Solid(MeshBuilder& b, const Profile& profile, Color color) {
    Skin(b, profile, kOctagon, color, true);
}

// Leaves the ends open, for rings that sit around something solid.
void Band(MeshBuilder& b, const Profile& profile, Color color) {
    Skin(b, profile, kOctagon, color, false);
}

void Tube(MeshBuilder& b, const Profile& profile, Color color) {
    Skin(b, profile, kHexagon, color, true);
}

void FrontPatch(MeshBuilder& b, const Profile& profile, const std::vector<Vec2>& corners, Color color, int layer) {
    Patch(b, profile, corners, color, kSheet * static_cast<float>(layer));
}

void BackPatch(MeshBuilder& b, const Profile& profile, const std::vector<Vec2>& corners, Color color, int layer) {
    // The negative lift makes Patch use the back of the slices and face the piece backwards.
    Patch(b, profile, corners, color, -kSheet * static_cast<float>(layer));
}

std::vector<Vec2> Oblong(const Vec2& centre, const Vec2& size) {
    const Vec2 half = size / 2.0f;
    return {centre - half, centre + Vec2{half.x, -half.y}, centre + half, centre + Vec2{-half.x, half.y}};
}

std::vector<Vec2> Oval(const Vec2& centre, const Vec2& size) {
    std::vector<Vec2> corners;
    for (const Vec2& corner : kHexagon) corners.push_back(centre + corner * size / 2.0f);
    return corners;
}

}  // namespace halvex::human
