#pragma once

#include "content/city/scenery.h"

/// The things by which one finds one's way. Each faces its pose's -z.
namespace halvex {

void BuildClockTower(Scenery& scenery, const Vec3& position);
void BuildFerrisWheel(Scenery& scenery, const Pose& pose);
void BuildBandstand(Scenery& scenery, const Vec3& position);
void BuildLighthouse(Scenery& scenery, const Vec3& position);
/// A gantry that one can drive under along x, with its boom out towards -z.
void BuildCrane(Scenery& scenery, const Pose& pose, Color paint);
void BuildSilo(Scenery& scenery, const Vec3& position);
/// Shipping containers that lie along z, one on the other.
void StackContainers(Scenery& scenery, const Pose& pose, int count);

}  // namespace halvex
