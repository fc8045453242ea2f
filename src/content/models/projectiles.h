#pragma once

#include "content/layers.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/template.h"
#include "kits/combat/targeting.h"

namespace halvex {

/// What the player's fists and guns hit.
inline constexpr TargetLayers kPlayerTargets{layers::kShootable, {layers::kEnemy, layers::kFightTrigger}};

/// `speed` is in metres a second.
Template BulletTemplate(int damage, float speed);
/// The rocket launcher's.
Template RocketTemplate();
Template TankShellTemplate();
Template HelicopterRocketTemplate();

/// The head of a rocket, from the frame's origin along +z.
void ModelWarhead(MeshBuilder& b);

}  // namespace halvex
