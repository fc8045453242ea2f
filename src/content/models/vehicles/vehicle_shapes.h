#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

/// What the models of all vehicles are made with.
namespace halvex::vehicle_shapes {

inline constexpr float kPaintGloss = 0.35f;
inline constexpr float kGlassGloss = 0.7f;
inline constexpr Color kRubber = Color::Hex(0x2b2831);
inline constexpr Color kChrome = Color::Hex(0xd3d5dc);
inline constexpr Color kWindow = Color::Hex(0x5f88a8);

/// A convex face, its corners in either order, that is seen from the side that `outward` points to.
void Facing(MeshBuilder& b, const Vec3& outward, std::vector<Vec3> corners, Color color);
/// A tyre on its rim, round the origin's x axis.
void SpokedWheel(MeshBuilder& b, float radius, float width, float rimRadius, Color rim);
/// `cushion` is its height above the floor.
void Seat(MeshBuilder& b, const Vec3& sitPoint, float cushion, Color color);

/// Lets the rider show through.
SharedMaterial GlassMaterial();

}  // namespace halvex::vehicle_shapes
