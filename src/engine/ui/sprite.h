#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace halvex {

/// A filled shape in a sprite's square of 24 by 24, y downwards.
struct Figure {
    std::vector<Vec2> points;
    float radius = 0;     ///< How far the shape reaches beyond its points and the lines between them.
    bool closed = false;  ///< The points enclose an area.
    bool cuts = false;    ///< It takes away from the figures before it.

    static Figure Disc(Vec2 centre, float radius);
    static Figure Box(Vec2 min, Vec2 max, float cornerRadius = 0);
    static Figure Polygon(std::vector<Vec2> corners, float rounding = 0);
    /// With round ends and joints.
    static Figure Line(std::vector<Vec2> points, float width);
    /// Degrees run clockwise from the top.
    static Figure Arc(Vec2 centre, float radius, float width, float from = 0, float to = 360);

    Figure Cut() const;
    /// Clockwise about the middle of the square.
    Figure Turned(float degrees) const;
    /// Negative inside.
    float DistanceTo(Vec2 point) const;
};

/// A one-colour picture made of figures, sharp at any size. Copies are cheap, and equal.
class Sprite {
public:
    static constexpr float kSide = 24;

    Sprite() = default;
    Sprite(std::initializer_list<Figure> figures) : Sprite(std::vector<Figure>(figures)) {}
    explicit Sprite(std::vector<Figure> figures);

    explicit operator bool() const { return figures != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// A number that only this sprite and its copies have.
    int Id() const { return id; }
    /// Negative inside.
    float DistanceTo(Vec2 point) const;

private:
    std::shared_ptr<const std::vector<Figure>> figures;
    int id = 0;
};

}  // namespace halvex
