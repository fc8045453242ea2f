#pragma once

#include <vector>

#include "engine/render/mesh_builder.h"

namespace halvex::human {

/// A cut across an upright part of the body: an octagon with a flat front and back.
struct Slice {
    float y = 0;
    float halfWidth = 0;
    float front = 0;  ///< z of its front.
    float back = 0;   ///< z of its back.
    float slope = 0;  ///< Metres that it rises for each metre forward, as a hairline does.
};

/// Slices from the bottom up.
using Profile = std::vector<Slice>;

/// The part of a slice's width that its flat front takes.
inline constexpr float kFlatFront = 0.56f;

Slice SliceAt(const Profile& profile, float y);
/// The stretch between two heights, grown outwards by `thickness`: a garment over a body.
Profile Stretch(const Profile& profile, float fromY, float toY, float thickness = 0);

void Solid(MeshBuilder& b, const Profile& profile, Color color);
/// Open at both ends.
void Band(MeshBuilder& b, const Profile& profile, Color color);
/// A solid of six sides, for limbs.
void Tube(MeshBuilder& b, const Profile& profile, Color color);

/// A flat shape of (x, y) corners that lies on the profile's front, `layer` sheets above it.
void FrontPatch(MeshBuilder& b, const Profile& profile, const std::vector<Vec2>& corners, Color color, int layer = 1);
void BackPatch(MeshBuilder& b, const Profile& profile, const std::vector<Vec2>& corners, Color color, int layer = 1);
/// The corners of an upright rectangle and of an oval.
std::vector<Vec2> Oblong(const Vec2& centre, const Vec2& size);
std::vector<Vec2> Oval(const Vec2& centre, const Vec2& size);

}  // namespace halvex::human
