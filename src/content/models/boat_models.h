#pragma once

#include "engine/render/mesh.h"

/// What floats in the harbour. Each has its origin on the water line and its bow towards +z.
namespace halvex::boat_models {

/// Metres.
struct HullSize {
    float length;
    float beam;
    float freeboard;  ///< From the water line up to the deck, amidships.
    float draught;
};

inline constexpr HullSize kSpeedboat{6, 2.3f, 0.75f, 0.4f};
inline constexpr HullSize kTrawler{10, 3.6f, 1.2f, 0.8f};
inline constexpr HullSize kYacht{9, 2.8f, 0.9f, 0.6f};
inline constexpr HullSize kCoaster{34, 8, 2.8f, 1.8f};
inline constexpr HullSize kDinghy{3.6f, 1.5f, 0.45f, 0.25f};

SharedMesh Speedboat();
/// Its origin is its swivel.
SharedMesh OutboardMotor();
SharedMesh Trawler();
SharedMesh Yacht();
SharedMesh Coaster();
SharedMesh Dinghy(Color paint);
SharedMesh Buoy(Color paint);
SharedMesh Barrel();
SharedMesh Crate();
SharedMesh Gulls();

/// The top of the coaster's funnel.
inline constexpr Vec3 kCoasterFunnel{0, 11.6f, -13.6f};

}  // namespace halvex::boat_models
