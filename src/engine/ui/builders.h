#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Short ways to lay out a screen. Each adds one child object to `parent`.
///
///     SceneObject& screen = ui::CreateCanvas("Notice", 100);
///     SceneObject& card = ui::AddBox(screen, "Card", ui::At(ui::kCentre, {0, 0}, {400, 200}), {.cornerRadius =
///     16}).Object(); ui::AddText(card, "Title", ui::Row(20, 40), "Saved", {.size = 30, .color = kBlack});
///     ui::AddTextButton(card, "Ok", ui::At(ui::kBottom, {0, -20}, {160, 56}), "OK", {.color = kBlack}).Hides(screen);
namespace halvex::ui {

/// A new top object with a canvas.
SceneObject& CreateCanvas(std::string name, int order = 0, bool overlay = false);

/// Draws nothing: a place for children or for a component of one's own.
SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place = {});
/// Touches pass through boxes, icons and texts.
Image& AddBox(SceneObject& parent, std::string name, const Place& place, const ImageStyle& style);
Image& AddIcon(SceneObject& parent, std::string name, const Place& place, const Sprite& sprite, Color color = kWhite);
Text& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, const TextStyle& style = {});

/// A box that no touch passes through.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place, const ImageStyle& style);
/// A box that can be clicked; it has no children yet.
Button& AddButton(SceneObject& parent, std::string name, const Place& place,
                  const ImageStyle& style = {.color = kClear});
/// A button with a child named "Label".
Button& AddTextButton(SceneObject& parent, std::string name, const Place& place, std::string label,
                      const ImageStyle& style, const TextStyle& labelStyle = {});

}  // namespace halvex::ui
