/*
 * Splits a tagged text into lines of runs, each run having one font and colour. `LayOutText` eats
 * the text from the front: `ApplyTag` consumes a tag and changes the pen, otherwise `PieceLength`
 * picks the next word or letter, which joins the last run or starts a new one. The pen lives
 * through line breaks, so a tag stays in force on the lines that follow.
 */
#include "engine/ui/drawing/text_layout.h"

#include <algorithm>
#include <cctype>

namespace halvex {
namespace {

constexpr std::string_view kColorTag = "<color=";

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"red", Color::Hex(0xff6b5e)},  {"green", Color::Hex(0x7ddb6f)}, {"yellow", Color::Hex(0xffd75e)},
    {"blue", Color::Hex(0x74b3ff)}, {"cyan", Color::Hex(0x66e0e0)},  {"white", kWhite},
};

Color ColorNamed(std::string_view name, Color fallback) {
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    for (const NamedColor& named : kNamedColors) {
        // Only `name` is lowered, so the names in the table have to be in lower case. The alpha
        // comes from `fallback`, which keeps a faint text faint.
        if (std::ranges::equal(name, named.name, {}, lower)) return named.color.WithAlpha(fallback.a);
    }
    return fallback;
}

/// Applies the tag that `text` begins with, and returns its length; 0 when there is none.
std::size_t ApplyTag(std::string_view text, const TextStyle& style, TextRun& pen) {
    if (!text.starts_with('<')) return 0;
    // Without a '>', `find` gives npos, and adding 1 wraps to 0. The tag is then empty and matches
    // nothing.
    const std::string_view tag = text.substr(0, text.find('>') + 1);
    if (tag == "<b>") {
        // Relies on the order of `Font`: Regular becomes Bold, while Display stays. The closing
        // tags return to the style itself, not to an enclosing tag.
        pen.font = std::max(style.font, Font::Bold);
    } else if (tag == "</b>") {
        pen.font = style.font;
    } else if (tag == "</color>") {
        pen.color = style.color;
    } else if (tag.starts_with(kColorTag)) {
        // For "<color=Red>" this takes 11 - 7 - 1 = 3 characters, "Red".
        pen.color = ColorNamed(tag.substr(kColorTag.size(), tag.size() - kColorTag.size() - 1), style.color);
    } else {
        return 0;
    }
    return tag.size();
}

/// The length of the first word with the blank before it, or of the first character for spaced letters.
std::size_t PieceLength(std::string_view text, bool byLetter) {
    // The search starts at 1 so that a leading blank, or a '<' that began no known tag, is part of
    // the piece and the loop always advances. " big cat" gives 4.
    if (!byLetter) return std::min(text.find_first_of(" \n<", 1), text.size());
    // UTF-8 continuation bytes have 10 as their top bits, and must stay with their first byte.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
    return length;
}

}  // namespace

std::vector<TextLine> LayOutText(std::string_view text, const TextStyle& style, float width, float spacing,
                                 const MeasureText& measure) {
    // An empty text still yields one line, without runs.
    std::vector<TextLine> lines(1);
    TextRun pen{.font = style.font, .color = style.color};
    while (!text.empty()) {
        if (const std::size_t tagLength = ApplyTag(text, style, pen)) {
            text.remove_prefix(tagLength);
            continue;
        }
        pen.text = text.substr(0, PieceLength(text, spacing != 0));
        TextLine& line = lines.back();
        // A line breaks only before a blank and never while it is empty, so a word wider than
        // `width` gets a line that overflows. The blank itself is dropped below.
        const bool overflows = style.wraps && text.front() == ' ' && !line.runs.empty() &&
                               line.width + measure(pen.font, pen.text) > width;
        if (text.front() == '\n' || overflows) {
            text.remove_prefix(1);
            lines.emplace_back();
            continue;
        }
        text.remove_prefix(pen.text.size());

        // Words of one look are measured and drawn as one, which lets the font kern them.
        if (spacing == 0 && !line.runs.empty() && line.runs.back().font == pen.font &&
            line.runs.back().color == pen.color) {
            line.runs.back().text += pen.text;
        } else {
            pen.left = line.runs.empty() ? 0 : line.width + spacing;
            line.runs.push_back(pen);
        }
        // The whole last run is measured again, as kerning makes the sum of its pieces inexact.
        line.width = line.runs.back().left + measure(pen.font, line.runs.back().text);
    }
    return lines;
}

}  // namespace halvex
