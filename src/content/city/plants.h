#pragma once

#include "content/city/scenery.h"

namespace halvex {

enum class Tree { Round, Blossom, Cypress, Pine, Palm };

/// Its size, turn and shade follow from where it stands.
void PlantTree(Scenery& scenery, const Vec3& position, Tree kind);
/// The same tree, for a model that holds many.
void ModelTree(MeshBuilder& b, Detail detail, const Vec3& position, Tree kind, float scale = 1);
/// A low bed of bushes in bloom, along x.
void ModelFlowers(MeshBuilder& b, Detail detail, const Vec3& centre, float length, Color bloom);

}  // namespace halvex
