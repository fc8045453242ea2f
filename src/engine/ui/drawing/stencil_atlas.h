#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/ui/element.h"

namespace halvex {

/// How much of each pixel a shape covers, row by row from the top.
struct Stencil {
    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> coverage;

    /// From the distance in pixels of each pixel's middle to the shape's edge, which fades inwards over `softness`.
    static Stencil FromDistance(int side, float softness, const std::function<float(Vec2)>& distance);
};

/// One texture for all the texts, icons and corners on screen, each rasterised once at the size at which it is shown.
class StencilAtlas {
public:
    /// Binds the texture, which stays bound for `Find`. Starts afresh when it was full or is to have another size.
    void Begin(int wantedSide);
    /// Where the stencil of that key lies, in texels; `make` is called when it is new. Empty when there is no room.
    Rect Find(const std::string& key, const std::function<Stencil()>& make);

    int Side() const { return side; }
    /// Whether something found no room since `Begin`.
    bool IsFull() const { return full; }

private:
    Rect Add(const Stencil& stencil);

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    gl::Texture texture;
    std::unordered_map<std::string, Rect> entries;
    std::vector<Shelf> shelves;
    int side = 0;
    bool full = false;
};

}  // namespace halvex
