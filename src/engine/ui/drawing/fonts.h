#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/ui/drawing/stencil_atlas.h"
#include "engine/ui/text.h"

namespace halvex {

/// The fonts, each opened when it is first needed at a size in pixels. Throws when a font's file cannot be read.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Of one line, in pixels.
    float Width(Font font, int size, const std::string& line);
    /// One line, as high as the font.
    Stencil Rasterise(Font font, int size, const std::string& line);

private:
    struct Face;
    Face& FaceOf(Font font, int size);

    std::map<std::tuple<Font, int>, std::unique_ptr<Face>> faces;
};

}  // namespace halvex
