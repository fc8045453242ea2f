/*
 * Adds shared vehicle parts to a caller's `MeshBuilder`: a face that corrects its own winding, a
 * wheel and a seat. Apart from these, it hands out one see-through material, made on the first
 * request and shared after that.
 */
#include "content/models/vehicles/vehicle_shapes.h"

#include <algorithm>

#include "content/palette.h"

namespace halvex::vehicle_shapes {

void Facing(MeshBuilder& b, const Vec3& outward, std::vector<Vec3> corners, Color color) {
    const Vec3 area = MeshBuilder::AreaOf(corners);
    if (Length(area) < 1e-5f) return;
    // The area vector follows the order of the corners, so reversing them turns a face that points
    // away from `outward`.
    if (glm::dot(area, outward) < 0) std::reverse(corners.begin(), corners.end());
    b.Polygon(corners, color);
}

void SpokedWheel(MeshBuilder& b, float radius, float width, float rimRadius, Color rim) {
    constexpr int kSides = 12;
    constexpr int kSpokes = 5;
    const float face = width / 2;
    b.Lathe(kZero, kRight, {{rimRadius, -face}, {radius, -face * 0.75f}, {radius, face * 0.75f}, {rimRadius, face}},
            kRubber, kSides);
    b.Mirrored([&] {
        b.Glow(0.15f).Disc({face + 0.005f, 0, 0}, kRight, rimRadius * 1.03f, rim, kSides);
        // Five dark wedges, 72 degrees apart, leave the rim showing between them as spokes. They
        // stand 0.006 proud of the disc, so that the two surfaces do not flicker.
        for (int gap = 0; gap < kSpokes; ++gap) {
            const auto turn = b.Push({face + 0.011f, 0, 0},
                                     AngleAxis(360.0f * static_cast<float>(gap) / kSpokes, kRight), Vec3(rimRadius));
            Facing(b, kRight, {{0, 0.28f, 0}, {0, 0.76f, 0.3f}, {0, 0.76f, -0.3f}}, palette::kInk);
        }
    });
}

void Seat(MeshBuilder& b, const Vec3& sitPoint, float cushion, Color color) {
    const auto scope = b.Push(sitPoint + kUp * cushion);
    b.Box({0, -cushion / 2, 0.05f}, {0.5f, cushion, 0.5f}, color);
    b.TaperedBox({0, 0.28f, -0.24f}, {0.5f, 0.58f, 0.12f}, {0.42f, 0.1f}, color, {0, -0.07f});
}

SharedMaterial GlassMaterial() {
    static const SharedMaterial glass = MakeMaterial({.tint = kWhite.WithAlpha(0.34f)});
    return glass;
}

}  // namespace halvex::vehicle_shapes
