/*
 * Puts together the objects of a screen from a few common parts. `CreateCanvas` makes the top
 * object; the other builders go through `AddGroup`, so that each new child has its `Element` and
 * place before it gets a component that draws or takes touches. The larger builders stack on the
 * smaller ones, and the references returned are to parts of the new child, ready for further
 * changes.
 */
#include "engine/ui/builders.h"

namespace halvex::ui {

SceneObject& CreateCanvas(std::string name, int order, bool overlay) {
    SceneObject& object = SceneObject::Create(std::move(name));
    auto& canvas = object.AddComponent<Canvas>();
    canvas.order = order;
    canvas.overlay = overlay;
    return object;
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.AddComponent<Element>(place);
    return object;
}

Image& AddBox(SceneObject& parent, std::string name, const Place& place, const ImageStyle& style) {
    auto& image = AddGroup(parent, std::move(name), place).AddComponent<Image>();
    image.style = style;
    return image;
}

Image& AddIcon(SceneObject& parent, std::string name, const Place& place, const Sprite& sprite, Color color) {
    // Only the colour is set; a sprite is painted without the corners, outline and rim of a box.
    Image& image = AddBox(parent, std::move(name), place, {.color = color});
    image.sprite = sprite;
    return image;
}

Text& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    auto& label = AddGroup(parent, std::move(name), place).AddComponent<Text>();
    label.text = std::move(text);
    label.style = style;
    return label;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place, const ImageStyle& style) {
    return AddBox(parent, std::move(name), place, style).Object().AddComponent<Control>().Object();
}

Button& AddButton(SceneObject& parent, std::string name, const Place& place, const ImageStyle& style) {
    return AddBox(parent, std::move(name), place, style).Object().AddComponent<Button>();
}

Button& AddTextButton(SceneObject& parent, std::string name, const Place& place, std::string label,
                      const ImageStyle& style, const TextStyle& labelStyle) {
    Button& button = AddButton(parent, std::move(name), place, style);
    // The label is a child of the button and takes no touches itself, so a press on the text still
    // reaches the button.
    AddText(button.Object(), "Label", Inset(8, 0, 8, 0), std::move(label), labelStyle);
    return button;
}

}  // namespace halvex::ui
