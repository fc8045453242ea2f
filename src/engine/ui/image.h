#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace halvex {

/// A corner radius that makes a square a disc, and any other box a pill.
inline constexpr float kFullyRound = 1e4f;

struct ImageStyle {
    Color color = kWhite;
    std::optional<Color> fadeTo;  ///< The colour at the bottom, for a gradient.
    bool fadesSideways = false;   ///< The gradient runs from left to right instead.
    float cornerRadius = 0;       ///< Units.
    float outline = 0;            ///< Units. Above 0, only an outline of that width is drawn.
    float blur = 0;               ///< Units over which the edge fades inwards, for shadows and glows.
    Color rim = kClear;           ///< A fine line along the edge.
    Color shadow = kClear;        ///< Cast softly downwards.
};

/// Fills its element with a box, or with a sprite in the largest square that fits.
class Image : public Component {
public:
    ImageStyle style;
    Sprite sprite;
    float fillAmount = 1;  ///< The part of a box that is shown, from the left.
};

}  // namespace halvex
