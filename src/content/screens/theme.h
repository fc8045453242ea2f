#pragma once

#include "content/palette.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The look that all screens share: cream on ink, with the palette's warm colours for what can be pressed.
namespace halvex::theme {

// Canvas orders. Ads and alerts lie above them all.
inline constexpr int kHudOrder = 0;
inline constexpr int kMenuOrder = 10;
inline constexpr int kLoadingOrder = 50;
inline constexpr int kDialogOrder = 60;

inline constexpr float kMargin = 24;  ///< Units from the window's edge to a control.

inline constexpr Color kText = palette::kCream;
inline constexpr Color kQuietText = Mix(palette::kCream, palette::kInk, 0.35f);
inline constexpr Color kAccent = palette::kYellow;
inline constexpr Color kShadow = palette::kInk.WithAlpha(0.5f);
inline constexpr Color kCardColor = Mix(palette::kInk, palette::kNavy, 0.45f);

inline constexpr ImageStyle kScrim{.color = palette::kInk.WithAlpha(0.66f)};
inline constexpr ImageStyle kCard{.color = kCardColor,
                                  .fadeTo = palette::kInk,
                                  .cornerRadius = 26,
                                  .rim = palette::kCream.WithAlpha(0.16f),
                                  .shadow = kShadow};
/// A row or a field on a card.
inline constexpr ImageStyle kWell{.color = palette::kCream.WithAlpha(0.08f), .cornerRadius = 14};
/// Lies over the city and lets it show through.
inline constexpr ImageStyle kGlass{
    .color = kCardColor.WithAlpha(0.72f), .cornerRadius = kFullyRound, .rim = palette::kCream.WithAlpha(0.5f)};

/// The face of a button in one of the palette's colours.
constexpr ImageStyle Raised(Color color, float cornerRadius = kFullyRound) {
    return {.color = Mix(color, kWhite, 0.1f),
            .fadeTo = color.Shaded(0.84f),
            .cornerRadius = cornerRadius,
            .rim = kWhite.WithAlpha(0.3f),
            .shadow = kShadow};
}

inline constexpr TextStyle kHeading{.size = 38, .color = kText, .font = Font::Display};
inline constexpr TextStyle kBody{.size = 22, .color = kQuietText, .font = Font::Regular, .wraps = true};

/// For text that lies straight over the city.
constexpr TextStyle OverCity(float size, Font font = Font::Bold) {
    return {.size = size, .color = kText, .font = font, .shadow = palette::kInk.WithAlpha(0.7f)};
}

constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
    style.alignment = alignment;
    return style;
}

}  // namespace halvex::theme
