/*
 * Draws a canvas and reads single pixels back from the frame buffer, 24 times over while the
 * label's digits change. RedAt needs a finished Draw before it, since it reads what that has left.
 */
#include <array>

#include <GLES3/gl3.h>

#include "engine/ui/builders.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

/// The red of the pixel that far from the top left of the last drawing.
int RedAt(int x, int y) {
    std::array<GLubyte, 4> pixel{};
    // OpenGL counts rows from the bottom, so in a picture 720 high the top row is 719.
    glReadPixels(x, 719 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[0];
}

TEST(UiRenderer, DrawsShapesWhereTheyBelongAlsoAfterTextHasFilledTheAtlas) {
    TestEngine test;
    SceneObject& screen = ui::CreateCanvas("Screen");
    ui::AddBox(screen, "Backdrop", ui::Fill(), {.color = kBlack});
    ui::AddBox(screen, "Disc", ui::At(ui::kTopLeft, {0, 0}, {100, 100}), {.cornerRadius = kFullyRound});
    ui::AddBox(screen, "Bar", ui::At(ui::kTopLeft, {200, 0}, {100, 100}), {}).fillAmount = 0.3f;
    ui::AddIcon(screen, "Ring", ui::At(ui::kTopLeft, {400, 0}, {96, 96}),
                {Figure::Disc({12, 12}, 12), Figure::Disc({12, 12}, 4).Cut()});
    Text& label = ui::AddText(screen, "Label", ui::At(ui::kTopLeft, {0, 200}, {1280, 400}), "",
                              {.size = 300, .alignment = ui::kLeft});

    // The bar ends at 200 + 0.3 * 100 = 230, between 228 and 232. The ring is drawn at 4 pixels a
    // unit, so its hole has a radius of 16, and y 15 lies 33 above the centre, on the ring.
    const struct {
        int x, y, red;
    } probes[] = {{50, 50, 255}, {5, 5, 0},    {95, 95, 0},    {228, 50, 255},
                  {232, 50, 0},  {448, 48, 0}, {448, 15, 255}, {45, 400, 255} /* The stem of the I. */};
    for (int frame = 0; frame < 24; ++frame) {
        label.text = "I " + std::to_string(1000 + frame);
        test.engine.Draw();
        for (const auto& probe : probes)
            ASSERT_EQ(RedAt(probe.x, probe.y), probe.red) << probe.x << " in frame " << frame;
    }
}

}  // namespace
}  // namespace halvex
