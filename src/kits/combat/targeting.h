#pragma once

#include <optional>

#include "engine/physics/physics.h"

// Finding what a shot or a blow is meant for. A thumb on glass is not a mouse, so near misses count.
namespace halvex {

struct ViewRay {
    Vec3 origin = kZero;
    Vec3 direction = kForward;
};

struct TargetLayers {
    LayerMask all = kAllLayers;  ///< What a weapon can hit.
    LayerMask figures;           ///< Those of them that draw the aim from afar: people, for a hand weapon.
};

/// The first solid thing, or figure that feels hits, on the line. Colliders on and below `shooter`
/// are passed over.
std::optional<RayHit> TraceShot(Vec3 from, const Vec3& to, const TargetLayers& layers, const SceneObject* shooter);

/// A shot that is about to be fired.
struct Sighting {
    ViewRay view;            ///< Through the crosshair.
    Vec3 origin = kZero;     ///< Where the shot leaves.
    float range = 200;       ///< Metres.
    float assistAngle = 6;   ///< Degrees by which the crosshair may miss a figure.
    bool fromTheHip = true;  ///< What stands right in front of the shooter then counts before the crosshair does.
};

/// The point to fire at: the one under the crosshair, unless something that feels hits is nearly there.
Vec3 ChooseAimPoint(const Sighting& sighting, const TargetLayers& layers, const SceneObject& shooter);

/// The nearest point of what a blow is best thrown at, within `reach` metres of `chest`: figures before things, and
/// what lies towards `heading` before what does not.
std::optional<Vec3> ChooseBlowTarget(const Vec3& chest, const Vec3& heading, float reach, const TargetLayers& layers,
                                     const SceneObject& attacker);

}  // namespace halvex
