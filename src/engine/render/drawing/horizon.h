#pragma once

#include <optional>
#include <vector>

#include "engine/render/bounds.h"

namespace halvex {

/// Finds what buildings hide. For each direction and distance it keeps how high the skyline of nearer occluders
/// stands; whatever stays below that need not be drawn. It errs only towards drawing.
class Horizon {
public:
    /// The directions in which something may show.
    struct Gap {
        float leftYaw = -180;
        float rightYaw = 180;
        float lowSlope = -1e9f;  ///< Rise over distance.
        float highSlope = 1e9f;
    };

    /// `halfExtent` is that of the camera: what shows only beyond the edges of its view is hidden too.
    void Reset(const Pose& camera, const Vec2& halfExtent);
    /// A solid box that stands on the ground.
    void Add(const Bounds& occluder);
    /// Between the last `Add` and the first question.
    void Close();
    /// Empty when all of the box is hidden.
    std::optional<Gap> GapFor(const Bounds& bounds) const;
    /// As `GapFor` is empty, but sooner.
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int kSectors = 1024;
    static constexpr int kBands = 48;

    /// The corners of a box that bound it on the left and on the right as the eye sees it, and how near and far it is
    /// over the ground, all from the eye.
    struct Outline {
        Vec2 left;
        Vec2 right;
        float nearest;
        float furthest;
    };

    /// The sectors, from one to another, that a question about a box looks at, and the skyline's slopes for it, which
    /// hide the box where they reach its top.
    struct Question {
        int from;
        int to;
        float top;
        const float* skyline;  ///< By sector, modulo the count.
    };

    Outline OutlineOf(const Bounds& bounds) const;
    /// Empty for a box that is too near to be hidden.
    std::optional<Question> Ask(const Bounds& bounds, const Outline& outline) const;

    Vec3 eye = kZero;
    float steepest = 0;         ///< The slope of the top of the view.
    std::vector<float> slopes;  ///< Rise over distance, by band and then by sector.
};

}  // namespace halvex
