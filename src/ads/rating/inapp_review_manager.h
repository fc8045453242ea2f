#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Runs the store's own review. It sits on the ad controller's object, so that it outlives the rating dialog.
class InappReviewManager : public Component {
public:
    static Sequence requireRate();
    void showRateMenu() { StartSequence(requireRate()); }
};

}  // namespace halvex
