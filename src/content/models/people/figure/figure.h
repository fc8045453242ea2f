#pragma once

#include "content/models/people/dress.h"
#include "engine/render/mesh_builder.h"

/// The figure's mesh, modelled on the skeleton at rest.
namespace halvex::human {

inline constexpr Color kWound = Color::Hex(0x6e2430);

void ModelHead(MeshBuilder& b, const Dress& dress);
void ModelTorso(MeshBuilder& b, const Dress& dress);
void ModelLimbs(MeshBuilder& b, const Dress& dress);
/// All of it in a few blocks, for far away.
void ModelDistantFigure(MeshBuilder& b, const Dress& dress);

constexpr bool HasLongSleeves(const Dress& dress) {
    return dress.top >= Top::Sweater;
}

}  // namespace halvex::human
