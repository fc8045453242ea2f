#pragma once

#include <vector>

#include "content/palette.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

/// The helicopter's meshes, and where they go. Its origin is on the ground below the main rotor.
namespace halvex::helicopter_model {

inline constexpr Color kPaint = palette::kRed;
inline constexpr Vec3 kMainHub{0, 2.95f, 0};
inline constexpr Vec3 kTailHub{-0.16f, 2.05f, -4.55f};
inline constexpr Vec3 kDoorHinge{-0.84f, 0, 1.6f};
inline constexpr Vec3 kSitPoint{-0.36f, 0.68f, 0.78f};
inline constexpr Vec3 kMuzzle{1.4f, 0.92f, 0.25f};  ///< Of the right-hand pod.

/// What physics sees of the airframe: convex parts and boxes that keep close to what is drawn, so that one who stands
/// beside it is not inside them and nothing overhangs what the eye sees. The skids carry it on the ground.
struct Solids {
    std::vector<std::vector<Vec3>> hulls;  ///< Corners of each.
    std::vector<Bounds> boxes;
};
const Solids& Solid();

SharedMesh Fuselage();
SharedMesh Canopy();
SharedMesh Door();
SharedMesh DoorGlass();
SharedMesh MainRotor();
SharedMesh TailRotor();

}  // namespace halvex::helicopter_model
