/*
 * Draws text as flat strokes, one quad for each segment of a glyph. A glyph is a string of digit
 * pairs on a small grid, and EachSegment walks it both to measure a letter and to draw it. Text
 * scales the grid to the wanted height, then moves a pen along by the same widths that TextWidth
 * adds up.
 */
#include <algorithm>
#include <cctype>

#include "engine/render/mesh_builder.h"

namespace halvex {
namespace {

// In units of the grid that the glyphs are drawn on.
constexpr float kStroke = 1.15f;
// Points lie on the centre lines of strokes, so half a stroke sticks out below 0 and above 6.
constexpr float kGlyphHeight = 6 + kStroke;
// Measured between the centre lines of neighbouring letters, which leaves 0.75 clear between the
// strokes themselves.
constexpr float kGap = kStroke + 0.75f;

struct Glyph {
    char letter;
    std::string_view strokes;  ///< Lines through points of two digits each: x from 0 to 4, y from 0 to 6.
};

// A single space lifts the pen, and a repeated point makes a dot. Glyphs start at x = 0, because
// widths are measured from there.
constexpr Glyph kGlyphs[]{
    {'A', "000516364540 0242"},
    {'B', "0006364544334241300003 0333"},
    {'C', "4536160501103041"},
    {'D', "00062644422000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "0006"},
    {'J', "3631201001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006 062346 4640"},
    {'N', "0006 0640 4046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "0620 2046"},
    {'W', "0600 002340 4046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "0646 4600 0040"},
    {'0', "100105162635312010"},
    {'1', "0516 1610"},
    {'2', "05163645440100 0040"},
    {'3', "05163645443323 334241301001"},
    {'4', "3036 3602 0242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "0646 4610"},
    {'8', "130405163645443313 1302011030414233"},
    {'9', "10304145361605041343"},
    {'.', "0000"},
    {',', "1100"},
    {'!', "0602 0000"},
    {'?', "051636454423 2020"},
    {'-', "0333"},
    {'+', "0343 2125"},
    {':', "0101 0404"},
    {'/', "0036"},
    {'\'', "0605"},
    {'>', "0633 3300"},
    {'<', "3603 0330"},
};

std::string_view StrokesOf(char letter) {
    // Lower case is drawn as capitals. The cast is needed because toupper is undefined for most
    // negative values, which a plain char may hold.
    const auto found = std::ranges::find(kGlyphs, std::toupper(static_cast<unsigned char>(letter)), &Glyph::letter);
    return found == std::end(kGlyphs) ? std::string_view() : found->strokes;
}

template <class Visitor>
void EachSegment(std::string_view strokes, Visitor visit) {
    const auto point = [&](std::size_t at) { return Vec2(strokes[at] - '0', strokes[at + 1] - '0'); };
    for (std::size_t at = 0; at + 3 < strokes.size(); at += 2) {
        // In "0006 4046" this steps from 2 to 5, past the space, so that no line joins 06 to 40.
        if (strokes[at + 2] == ' ') {
            ++at;
            continue;
        }
        const bool first = at == 0 || strokes[at - 1] == ' ';
        const bool last = at + 4 == strokes.size() || strokes[at + 4] == ' ';
        visit(point(at), point(at + 2), first, last);
    }
}

float WidthOf(char letter) {
    const std::string_view strokes = StrokesOf(letter);
    float width = strokes.empty() ? 1.5f : 0;
    EachSegment(strokes, [&](const Vec2& a, const Vec2& b, bool, bool) { width = std::max({width, a.x, b.x}); });
    return width;
}

}  // namespace

float MeshBuilder::TextWidth(std::string_view text, float height) {
    // There is one gap fewer than letters, and half a stroke at either end: "HI" is 4 + 0 + 1.9 +
    // 1.15 = 7.05 wide. An empty text comes to -0.75, hence the clamp.
    float width = kStroke - kGap;
    for (const char letter : text) width += WidthOf(letter) + kGap;
    return std::max(0.0f, width) * height / kGlyphHeight;
}

void MeshBuilder::Text(std::string_view text, const Vec3& centre, float height, Color color) {
    const auto grid = Push(centre, kUnturned, Vec3(height / kGlyphHeight));
    // The pen follows centre lines, so it starts half a stroke in from the left edge.
    Vec2 pen{(kStroke - TextWidth(text, kGlyphHeight)) / 2, -3};
    for (const char letter : text) {
        EachSegment(StrokesOf(letter), [&](const Vec2& from, const Vec2& to, bool first, bool last) {
            // A dot has no direction to normalise. Pointing it up lets its two overruns make a
            // square.
            const Vec2 along = (from == to ? Vec2(0, 1) : glm::normalize(to - from)) * (kStroke / 2);
            const Vec2 left{-along.y, along.x};
            // A straight stroke runs on to make a square end or corner, a slanted one just enough to close its joint.
            const bool straight = from.x == to.x || from.y == to.y;
            const auto overrun = [&](const Vec2& point, bool end) {
                const bool corner = point.x == 0 && (point.y == 0 || point.y == 6);
                return along * (straight && (end || corner) ? 1 : 0.42f);
            };
            const Vec2 a = pen + from - overrun(from, first);
            const Vec2 b = pen + to + overrun(to, last);
            Quad({a + left, 0}, {b + left, 0}, {b - left, 0}, {a - left, 0}, color);
        });
        pen.x += WidthOf(letter) + kGap;
    }
}

}  // namespace halvex
