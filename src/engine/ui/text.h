#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace halvex {

enum class Font { Regular, Bold, Display };

struct TextStyle {
    float size = 24;  ///< Units.
    Color color = kWhite;
    Font font = Font::Bold;
    Vec2 alignment{0.5f, 0.5f};  ///< The point of the element that the text keeps to, such as `ui::kLeft`.
    /// Long lines break at blanks, and lines that overflow the element are left out. Otherwise a line that is too long
    /// is drawn smaller.
    bool wraps = false;
    float spacing = 0;      ///< Extra units between letters.
    Color shadow = kClear;  ///< Drawn a little below, for text over the city.
};

/// A label. Its text is UTF-8, and may hold line breaks and the tags <b> and <color=Red> with their closing forms.
class Text : public Component {
public:
    std::string text;
    TextStyle style;
};

/// A label that holds what the player has entered on a keypad, and shows a hint while that is nothing.
class TextInput : public Text {
public:
    std::string placeholder;
};

}  // namespace halvex
