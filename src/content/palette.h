/*
 * Names the colours that the models share, as compile-time constants, so that other constants can
 * be mixed from them, as `kGunmetal` is from charcoal and steel. The list runs from dark neutrals
 * to pale ones, then through warm tones, greens and blues to plum and pink.
 */
#pragma once

#include "engine/core/color.h"

/// The game's colours: a seaside city late on a warm afternoon. Shade or mix these before adding another.
namespace halvex::palette {

// The darkest entry, used where black might be; its blue is a little stronger than its red and
// green.
inline constexpr Color kInk = Color::Hex(0x24202e);
inline constexpr Color kCharcoal = Color::Hex(0x3a3743);
inline constexpr Color kAsphalt = Color::Hex(0x57535e);
inline constexpr Color kSteel = Color::Hex(0x8b8d98);
inline constexpr Color kConcrete = Color::Hex(0xbdb3a6);
inline constexpr Color kSand = Color::Hex(0xe3c99e);
inline constexpr Color kCream = Color::Hex(0xf7ecd6);
inline constexpr Color kPeach = Color::Hex(0xf2b48c);
inline constexpr Color kCoral = Color::Hex(0xee7b62);
inline constexpr Color kRed = Color::Hex(0xd6403a);
inline constexpr Color kBrick = Color::Hex(0xac5a43);
inline constexpr Color kWood = Color::Hex(0x82573a);
inline constexpr Color kOrange = Color::Hex(0xf28c33);
inline constexpr Color kYellow = Color::Hex(0xf7c544);
inline constexpr Color kOlive = Color::Hex(0x727a45);
inline constexpr Color kGrass = Color::Hex(0x8cb356);
inline constexpr Color kLeaf = Color::Hex(0x4f8f52);
inline constexpr Color kMint = Color::Hex(0xa5d2b6);
inline constexpr Color kTeal = Color::Hex(0x2c9c9a);
inline constexpr Color kSky = Color::Hex(0x8fc4e3);
inline constexpr Color kBlue = Color::Hex(0x3f78bd);
inline constexpr Color kNavy = Color::Hex(0x2d3d63);
// Darker than `kWindow` of the vehicle shapes, which is a separate constant and does not follow a
// change here.
inline constexpr Color kGlass = Color::Hex(0x46698a);
inline constexpr Color kPlum = Color::Hex(0x7d4e80);
inline constexpr Color kPink = Color::Hex(0xe995ab);

}  // namespace halvex::palette
