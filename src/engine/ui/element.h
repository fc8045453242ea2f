#pragma once

#include "engine/scene/component.h"

// Screens are laid out in units, x to the right and y downwards. The window is always at least 1280 units wide and 720
// high: a wider or taller window has more of them.
namespace halvex {

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at fractions of its width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// Where a rectangle lies in its parent: each corner is an anchor, in fractions of the parent, plus an offset in units.
struct Place {
    Vec2 minAnchor{0, 0};
    Vec2 maxAnchor{1, 1};
    Vec2 minOffset{0, 0};
    Vec2 maxOffset{0, 0};

    Rect In(const Rect& parent) const { return {parent.At(minAnchor) + minOffset, parent.At(maxAnchor) + maxOffset}; }
};

namespace ui {

inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

/// A fixed size whose own `anchor` point lies `offset` from the parent's: `At(kBottomRight, {-20, -20}, {90, 90})`.
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset - size * anchor, offset + size * (1.0f - anchor)};
}
/// A fixed size whose middle lies `offset` from the parent's `anchor` point.
inline Place Around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset - size * 0.5f, offset + size * 0.5f};
}
/// The whole parent, less margins.
inline Place Inset(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {left, top}, {-right, -bottom}};
}
inline Place Fill(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}
/// A strip across the parent, `top` units below its upper edge.
inline Place Row(float top, float height, float sideMargin = 0) {
    return {{0, 0}, {1, 0}, {sideMargin, top}, {-sideMargin, top + height}};
}

}  // namespace ui

/// Gives an object below a canvas its rectangle; one without it has its parent's. Parents are drawn before their
/// children and earlier children before later ones, and what is drawn last is touched first.
class Element : public Component {
public:
    explicit Element(const Place& place = {}) : place(place) {}

    Place place;
    // These change only how it is drawn, with everything below it.
    float opacity = 1;
    float scale = 1;  ///< About its middle.
};

/// The top of a screen, as large as the window. It may lie anywhere in the scene but below another canvas.
class Canvas : public Component {
public:
    int order = 0;  ///< A higher one lies above; among equals, the one that was enabled later.
    /// It takes touches while the app is paused, when no other canvas does.
    bool overlay = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvex
