#pragma once

#include "content/models/people/dress.h"
#include "engine/render/mesh_renderer.h"

namespace halvex::human {

/// Draws a figure in that dress at `object`, posed by `skin`, which keeps it within `bounds`.
MeshRenderer& AddFigureRenderer(SceneObject& object, const Dress& dress, Ref<PoseProvider> skin, const Bounds& bounds);

}  // namespace halvex::human
