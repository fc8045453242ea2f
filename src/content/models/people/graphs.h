#pragma once

#include "content/models/people/human.h"
#include "engine/animation/animator_design.h"

namespace halvex::human {

/// Made once, and shared by everybody in that role.
const SharedGraph& GraphFor(Role role);

}  // namespace halvex::human
