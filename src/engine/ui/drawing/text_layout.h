#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

namespace halvex {

/// A stretch of one line in one font and colour.
struct TextRun {
    std::string text;
    Font font = Font::Regular;
    Color color;
    float left = 0;  ///< From the start of its line.
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

using MeasureText = std::function<float(Font, const std::string&)>;

/// Reads the tags, and breaks the text at its line breaks and, if the style wraps, at the blanks that keep it within
/// `width`. `width` and `spacing` are in the units of `measure`. A tag that it does not know stays as text.
std::vector<TextLine> LayOutText(std::string_view text, const TextStyle& style, float width, float spacing,
                                 const MeasureText& measure);

}  // namespace halvex
