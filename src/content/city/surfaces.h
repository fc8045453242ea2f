#pragma once

#include "content/city/scenery.h"
#include "content/palette.h"

/// What the ground is made of. Each coat lies a little above the one before.
namespace halvex::surfaces {

inline constexpr Color kRoad = palette::kAsphalt.Shaded(1.12f);
inline constexpr Color kPavement = Mix(palette::kConcrete, Mix(palette::kCream, palette::kCoral, 0.2f), 0.5f);
inline constexpr Color kFlagstones = Mix(palette::kSand, palette::kConcrete, 0.25f);
inline constexpr Color kYard = Mix(palette::kConcrete, palette::kSteel, 0.45f);
inline constexpr Color kLawn = palette::kGrass.Shaded(0.92f);
inline constexpr Color kRoadPaint = palette::kCream.Shaded(0.93f);

constexpr float Coat(int number) {
    return static_cast<float>(number) * 0.008f;
}

void Fill(MeshBuilder& b, const Plot& plot, Color color, int coat = 0);
/// Slabs that differ a little in shade; takes two coats.
void Pave(MeshBuilder& b, Detail detail, const Plot& plot, Color color, float slab, int coat = 0);
/// Grass or sand, mottled.
void Mottle(MeshBuilder& b, const Plot& plot, Color color, float patch = 10);
/// A painted ring, or part of one, between two radii and two yaws.
void Arc(MeshBuilder& b, const Vec3& centre, const Vec2& radii, Color color, const Vec2& yaws = {0, 360},
         int steps = 24);
/// Lettering that is read by someone who faces along `yaw`.
void Write(MeshBuilder& b, std::string_view text, const Vec3& centre, float yaw, float height, Color color);
/// Points along +z from its tail.
void Arrow(MeshBuilder& b, const Vec3& tail, const Vec2& size, Color color);

}  // namespace halvex::surfaces
