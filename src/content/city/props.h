#pragma once

#include "engine/scene/scene_object.h"

namespace halvex {

/// Loose things. A vehicle sends any of them flying; crates, barrels and newspaper boxes can also be shot to pieces.
enum class Prop { Bin, Hydrant, Postbox, Cone, NewsBox, Crate, Barrel };

struct PropSpot {
    Prop kind;
    Pose pose;
};

void AddProp(SceneObject& parent, const PropSpot& spot);

}  // namespace halvex
