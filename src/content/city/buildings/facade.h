#pragma once

#include <optional>

#include "content/city/scenery.h"
#include "content/palette.h"
#include "engine/core/random.h"

/// What buildings are made of. A wall lies in the plane z = 0, is centred on x = 0 and is seen looking along +z.
namespace halvex::facade {

inline constexpr float kGroundFloor = 4.4f;  ///< Metres high.
inline constexpr float kStorey = 3.2f;
inline constexpr Color kRoofing = Mix(palette::kSteel, palette::kConcrete, 0.4f).Shaded(0.9f);

struct Windows {
    Vec2 size{1.4f, 1.7f};
    float pitch = 3;  ///< Metres from one to the next, at the least.
    Color frame = palette::kCream;
    std::optional<Color> shutters;
    float balconies = 0;    ///< The share of the columns that have them.
    float flowerBoxes = 0;  ///< The share of the windows that have one.
};

/// Runs `model(side, width)` on each wall of a box that stands on the origin: front, left, back and right.
void EachWall(MeshBuilder& b, const Vec2& footprint, const std::function<void(int side, float width)>& model);
/// Darker towards its foot, where less light reaches.
void Wall(MeshBuilder& b, float width, float bottom, float top, Color color);
/// A ledge right round a box.
void Band(MeshBuilder& b, const Vec2& footprint, float bottom, float height, float reach, Color color);
void Pane(MeshBuilder& b, const Vec3& centre, const Vec2& size, RandomStream& random);
/// `floors` rows of them, the lowest on a floor at height `bottom`.
void WindowRows(MeshBuilder& b, Detail detail, float width, float bottom, int floors, const Windows& style,
                RandomStream random);
void Door(MeshBuilder& b, Detail detail, float x, Color color);
/// Striped; `top` is the middle of the edge that is fixed to the wall.
void Awning(MeshBuilder& b, Detail detail, const Vec3& top, float width, Color color);
/// A ground floor with show windows, a door, a sign and perhaps an awning.
void ShopFront(MeshBuilder& b, Detail detail, float width, RandomStream random);
/// Gives the awning of the shop front that the same stream and width make, if it has one, a box that the cameras keep
/// out of. `wall` is the frame of that shop front.
void ShadeShopFront(Scenery& scenery, const Pose& wall, float width, RandomStream random);
/// The frame of each wall that `EachWall` gives, within `pose`.
Pose WallFrame(const Pose& pose, const Vec2& footprint, int side);
/// Lettering that shrinks to fit.
void Sign(MeshBuilder& b, std::string_view text, const Vec3& centre, const Vec2& room, Color color);

/// With a parapet, and with tanks, huts and fans on it.
void FlatRoof(MeshBuilder& b, Detail detail, const Vec2& footprint, float height, Color trim, RandomStream random);
/// Its ridge runs along x; the gables are in the walls' colour.
void PitchedRoof(MeshBuilder& b, Detail detail, const Vec2& footprint, float eaves, float rise, Color tiles,
                 Color wall);
HullShape PitchedRoofShape(const Vec2& footprint, float eaves, float rise);

}  // namespace halvex::facade
