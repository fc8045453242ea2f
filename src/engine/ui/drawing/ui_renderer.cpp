/*
 * Draws the canvases by walking their object trees and collecting triangles, which are then
 * submitted in a single draw call. `Draw` creates the `Pass` when there is first a canvas to show,
 * lets `Pass::Paint` fill the vertices and the atlas, and ends with `Pass::Submit`. `PaintObject`
 * hands each object's rectangle and its accumulated `Ink` down to the children. Depth testing is
 * off, so the order of the vertices alone decides what lies on top.
 */
#include "engine/ui/drawing/ui_renderer.h"

#include <cstddef>

#include "engine/ui/drawing/painter.h"
#include "engine/ui/ui.h"

namespace halvex {
namespace {

// Maps pixels to clip space and flips y: in a window of 1280 by 720, (0, 0) becomes (-1, 1) and
// (1280, 720) becomes (1, -1).
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 windowSize;
uniform float atlasSide;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texel / atlasSide;
    tint = color;
    gl_Position = vec4((position / windowSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// The atlas has only a red channel, which scales the alpha. The sampler is never set and so keeps
// its initial 0, the texture unit that `StencilAtlas::Begin` makes active.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    result = vec4(tint.rgb, tint.a * texture(atlas, uv).r);
})";

constexpr float kPressedScale = 0.94f;
constexpr float kPressedBrightness = 0.85f;
constexpr float kHoveredScale = 1.03f;
constexpr float kHoveredBrightness = 1.08f;
constexpr float kHintOpacity = 0.4f;  ///< Of a placeholder, and of a button that does not react.

void ShowState(const Control& control, bool hovered, Vec2 middle, Ink& ink) {
    const auto* button = dynamic_cast<const Button*>(&control);
    if (button && !button->interactable) ink.opacity *= kHintOpacity;
    // The dimming above applies even to a control that shows no press. From here on, a press takes
    // precedence over hovering.
    if (!control.ShowsPress() || !(control.IsPressed() || hovered)) return;
    ink.brightness *= control.IsPressed() ? kPressedBrightness : kHoveredBrightness;
    // Scaling by 0.94 about x = 100 adds a shift of 6, so the middle stays at 100 * 0.94 + 6 =
    // 100.
    ink.ScaleAbout(middle, control.IsPressed() ? kPressedScale : kHoveredScale);
}

void PaintLabel(Painter& painter, const Rect& pixels, const Text& label) {
    const auto* input = dynamic_cast<const TextInput*>(&label);
    if (!input || !label.text.empty()) return painter.Paint(pixels, label.text, label.style);
    TextStyle faint = label.style;
    faint.color.a *= kHintOpacity;
    painter.Paint(pixels, input->placeholder, faint);
}

// `ink` is passed by value, so what an object changes reaches its descendants but not its
// siblings.
void PaintObject(Painter& painter, const SceneObject& object, const Rect& parent, Ink ink, const Control* hovered) {
    if (!object.IsActiveInHierarchy()) return;
    const Ref<Element> element = object.GetComponent<Element>();
    const Rect rect = element ? element->place.In(parent) : parent;
    // Children are placed within `rect`, in units. The pixels serve only for painting, and do not
    // contain the scale, which travels in `ink`.
    const Rect pixels{rect.min * Ui::PixelsPerUnit(), rect.max * Ui::PixelsPerUnit()};
    if (element) {
        ink.opacity *= element->opacity;
        ink.ScaleAbout(pixels.Centre(), element->scale);
    }
    // Opacities multiply on the way down, so nothing below this object could be visible either.
    if (ink.opacity <= 0) return;
    // A button as wide as the screen, such as the backdrop of an ad, stays as it is.
    const Ref<Control> control = object.GetComponent<Control>();
    if (control && rect.Size().x < Ui::Screen().Size().x)
        ShowState(*control, control.Get() == hovered, pixels.Centre(), ink);

    // Has to be set before the object's own painting, as the painter still holds the ink of
    // whichever object came before. The image goes first so that the label lies over it.
    painter.ink = ink;
    if (const Ref<Image> image = object.GetComponent<Image>(); image && image->IsRunning())
        painter.Paint(pixels, *image);
    if (const Ref<Text> label = object.GetComponent<Text>(); label && label->IsRunning())
        PaintLabel(painter, pixels, *label);
    for (int i = 0; i < object.ChildCount(); ++i) PaintObject(painter, object.Child(i), rect, ink, hovered);
}

}  // namespace

struct UiRenderer::Pass {
    Pass();
    void Paint();
    void Submit();

    gl::Program program{kVertexShader, kFragmentShader};
    gl::VertexArray layout;
    gl::Buffer buffer;
    StencilAtlas atlas;
    Fonts fonts;
    std::vector<UiVertex> vertices;
};

UiRenderer::Pass::Pass() {
    // The vertex array records the attributes together with the buffer bound at that moment, so
    // both are bound first.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::Attribute(0, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, texel));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
}

void UiRenderer::Pass::Paint() {
    // A change across this threshold alters the side, which makes `Begin` start the atlas afresh.
    atlas.Begin(Ui::PixelsPerUnit() > 1.2f ? 4096 : 2048);
    // `Draw` may paint twice in one frame. The first try's triangles have to go, as their texels
    // point into an atlas that has since been emptied.
    vertices.clear();
    Painter painter(atlas, fonts, Ui::PixelsPerUnit(), vertices);
    const Control* hovered = Ui::Get().Hovered().Get();
    // Each canvas starts from the full screen and a neutral `Ink`. A later one is painted over the
    // earlier ones.
    for (const Ref<Canvas>& canvas : Ui::Get().Canvases())
        PaintObject(painter, canvas->Object(), Ui::Screen(), {}, hovered);
}

void UiRenderer::Pass::Submit() {
    const Vec2 window = glm::round(Ui::Screen().Size() * Ui::PixelsPerUnit());
    glViewport(0, 0, static_cast<GLsizei>(window.x), static_cast<GLsizei>(window.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours blend by the source's alpha, while the framebuffer keeps its own alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    program.Use();
    glUniform2f(program.Uniform("windowSize"), window.x, window.y);
    glUniform1f(program.Uniform("atlasSide"), static_cast<float>(atlas.Side()));
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

UiRenderer::UiRenderer() = default;
// Defined here because `unique_ptr` needs the complete `Pass` to destroy it, and the header only
// declares that type.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw() {
    if (Ui::Get().Canvases().empty()) return;
    // Constructing a `Pass` calls GL, so it waits until there is something to draw.
    if (!pass) pass = std::make_unique<Pass>();
    pass->Paint();
    // What earlier frames showed has filled the atlas; the second try has all of it.
    if (pass->atlas.IsFull()) pass->Paint();
    // There is no third try: a stencil that finds no room even in the emptied atlas has an empty
    // rectangle in this frame.
    pass->Submit();
}

}  // namespace halvex
