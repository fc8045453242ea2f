/*
 * Builds and removes the screens that are drawn over the game, and gives them a common close
 * button.
 */
#include "services/local/system_sheet.h"

namespace halvex::sheet {

SceneObject& CreateScreen(std::string name, int order) {
    SceneObject& screen = ui::CreateCanvas(std::move(name), order, order >= kFullScreenOrder);
    screen.KeepAcrossScenes();
    return screen;
}

Button& AddClose(SceneObject& parent) {
    // Made on the first call and shared by the later ones.
    static const Sprite cross{Figure::Line({{4, 4}, {20, 20}}, 3), Figure::Line({{20, 4}, {4, 20}}, 3)};
    Button& button = ui::AddButton(parent, "AdClose", ui::At(ui::kTopRight, {-20, 20}, {60, 60}),
                                   {.color = kInk.WithAlpha(0.8f), .cornerRadius = kFullyRound, .rim = kWhite});
    ui::AddIcon(button.Object(), "Icon", ui::Fill(18), cross);
    button.shortcut = Key::Escape;
    return button;
}

void Dismiss(Ref<SceneObject>& screen) {
    if (!screen) return;
    screen->SetActive(false);
    screen->Destroy();
    // This clears the caller's own reference, so a second call does nothing and a test such as `if
    // (debugger)` reads as closed.
    screen = nullptr;
}

}  // namespace halvex::sheet
