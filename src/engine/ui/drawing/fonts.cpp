/*
 * Opens fonts through SDL_ttf, measures lines and turns them into coverage stencils. Both `Width`
 * and `Rasterise` get their font from `FaceOf`, which keeps one face for each pair of font and
 * pixel size, and each face remembers the widths it has measured. The caches are emptied whole
 * when full, so a `Face` reference holds only until the next call of `FaceOf`.
 */
#include "engine/ui/drawing/fonts.h"

#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/host/installation.h"

namespace halvex {
namespace {

// Resizing the window passes through many sizes, and a speedometer through many texts.
constexpr std::size_t kMostFaces = 96;
constexpr std::size_t kMostWidths = 1000;

const char* FileOf(Font font) {
    if (font == Font::Display) return "Roboto-BlackItalic.ttf";
    return font == Font::Bold ? "Roboto-Bold.ttf" : "Roboto-Regular.ttf";
}

}  // namespace

struct Fonts::Face {
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font;
    std::unordered_map<std::string, int> widths;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // The faces close their fonts, which must happen before the library shuts down; left to the
    // member's own destructor, it would come after.
    faces.clear();
    TTF_Quit();
}

float Fonts::Width(Font font, int size, const std::string& line) {
    Face& face = FaceOf(font, size);
    // Checked before the insertion, so a face holds at most 1001 widths. Clearing later would
    // leave `entry` dangling.
    if (face.widths.size() > kMostWidths) face.widths.clear();
    const auto [entry, isNew] = face.widths.try_emplace(line, 0);
    if (isNew) TTF_SizeUTF8(face.font.get(), line.c_str(), &entry->second, nullptr);
    return static_cast<float>(entry->second);
}

Stencil Fonts::Rasterise(Font font, int size, const std::string& line) {
    // Shaded from black to white, a pixel's palette index is its coverage.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderUTF8_Shaded(FaceOf(font, size).font.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!surface) return {};
    Stencil stencil{{surface->w, surface->h}, {}};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // A row in memory may be longer than the picture is wide: at a width of 50 and a pitch of 52,
    // two bytes are skipped after each row.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        stencil.coverage.insert(stencil.coverage.end(), row, row + surface->w);
    }
    return stencil;
}

Fonts::Face& Fonts::FaceOf(Font font, int size) {
    if (const auto found = faces.find({font, size}); found != faces.end()) return *found->second;
    if (faces.size() >= kMostFaces) faces.clear();
    const std::string path = Installation::FontFolder() / FileOf(font);
    TTF_Font* opened = TTF_OpenFont(path.c_str(), size);
    if (!opened) throw std::runtime_error(fmt::format("The font {} cannot be read: {}", path, TTF_GetError()));
    // Set before anything is measured, so that widths and drawn pixels come from the same hinting.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT_SUBPIXEL);
    return *(faces[{font, size}] = std::make_unique<Face>(Face{{opened, TTF_CloseFont}, {}}));
}

}  // namespace halvex
