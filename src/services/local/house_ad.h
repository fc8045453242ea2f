#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/builders.h"

namespace halvex {

/// An ad for a made-up business of the city. However it is drawn, it is labelled as a house ad.
struct HouseAd {
    static constexpr std::string_view kLabel = "HOUSE AD";

    std::string_view brand;
    std::string_view slogan;
    Color ground;
    Color accent;
    std::vector<Figure> emblem;  ///< Discs and convex polygons, which a board can show as well as a screen.
    Sprite sprite{emblem};

    /// There are a few, which take turns as the number grows.
    static const HouseAd& Numbered(unsigned number);

    // Each fills the parent, and returns the button that the whole picture is.
    Button& DrawBanner(SceneObject& parent) const;
    Button& DrawRectangle(SceneObject& parent) const;
    Button& DrawFullScreen(SceneObject& parent) const;

    /// In the world: `size` metres, to be seen from the +z side of the object.
    void DrawBoard(SceneObject& face, Vec2 size) const;
};

}  // namespace halvex
