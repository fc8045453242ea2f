#pragma once

#include <string>

#include "engine/ui/builders.h"

/// What the stand-ins put over the game. It looks like the phone's and not like the game's.
namespace halvex::sheet {

// Canvas orders, above all of the game's.
inline constexpr int kAdViewOrder = 100;
inline constexpr int kFullScreenOrder = 200;
inline constexpr int kAlertOrder = 300;

inline constexpr Color kInk = Color::Hex(0x22242a);
inline constexpr Color kAction = Color::Hex(0x2f6fd0);
inline constexpr ImageStyle kScrim{.color = kBlack.WithAlpha(0.6f)};
inline constexpr ImageStyle kPaper{.color = Color::Hex(0xf7f7f9), .cornerRadius = 18, .shadow = kBlack.WithAlpha(0.4f)};
inline constexpr TextStyle kTitle{.size = 25, .color = kInk, .alignment = {0, 0.5f}};
inline constexpr TextStyle kBody{
    .size = 19, .color = Color::Hex(0x555963), .font = Font::Regular, .alignment = {0, 0.5f}};

/// A canvas that survives scene loads. From `kFullScreenOrder` up it also works while the app is paused.
SceneObject& CreateScreen(std::string name, int order);
/// The button "AdClose", in the parent's upper right corner. Escape presses it.
Button& AddClose(SceneObject& parent);
/// Takes a screen away at once, if it is still there.
void Dismiss(Ref<SceneObject>& screen);

}  // namespace halvex::sheet
