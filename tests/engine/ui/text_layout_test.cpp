/*
 * Lays out short texts with a made-up measure and compares them as outline strings, so that line
 * breaks, runs and tags can be read at a glance.
 */
#include "engine/ui/drawing/text_layout.h"

#include <gtest/gtest.h>

namespace halvex {
namespace {

/// Lines end in '/', and runs within a line are parted by '|'. Every byte is one unit wide, and ten fit.
std::string Outline(std::string_view text, bool wraps, float spacing = 0) {
    const auto measure = [](Font, const std::string& run) { return static_cast<float>(run.size()); };
    std::string outline;
    for (const TextLine& line : LayOutText(text, {.font = Font::Regular, .wraps = wraps}, 10, spacing, measure)) {
        for (const TextRun& run : line.runs) outline += (&run == line.runs.data() ? "" : "|") + run.text;
        outline += '/';
    }
    return outline;
}

TEST(TextLayout, BreaksLinesAndReadsTags) {
    const struct {
        const char* text;
        bool wraps;
        const char* expected;
    } cases[] = {
        {"one two three four", true, "one two/three four/"},
        {"one two three four", false, "one two three four/"},
        {"unbreakableword a", true, "unbreakableword/a/"},
        {"a\n\nb", false, "a//b/"},
        {"a <color=Green><b>b c</b></color> d", false, "a |b c| d/"},
        {"1 < 2 <i>x <color=", false, "1 < 2 <i>x <color=/"},
    };
    // With ten units "three four" just fits, while "one two three" is 13 and breaks; a word of 15
    // overflows on a line of its own. Unknown and unfinished tags stay as text.
    for (const auto& example : cases) EXPECT_EQ(Outline(example.text, example.wraps), example.expected);
}

TEST(TextLayout, SpacedLettersKeepTheirBytesTogether) {
    // The second letter has two bytes and the third has three, so cutting by bytes would split
    // them.
    EXPECT_EQ(Outline("aé€", false, 2), "a|é|€/");
}

}  // namespace
}  // namespace halvex
