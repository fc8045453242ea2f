/*
 * Paints the sky into a single mesh whose vertices are directions from the viewer, each with its
 * finished colour. `PaintSky` drives one `SkyPainter`: clouds, sun and dome each hand `Sheet` a
 * function from grid point to direction and colour, and `Sheet` appends the result to lists that
 * they share. All three mix their colours from the same sky gradient, so they blend where they
 * meet. The order of the calls matters: as drawing runs from the last triangle to the first, the
 * dome lies behind the sun, and the clouds cover both.
 */
#include "engine/render/drawing/sky.h"

#include <algorithm>

#include "engine/core/random.h"

namespace halvex {
namespace {

// Angles are in degrees. The elevation is negated so that positive values look up: 0 is the
// horizon and 90 straight overhead.
Vec3 Towards(float yaw, float elevation) {
    return Euler(-elevation, yaw, 0) * kForward;
}

class SkyPainter {
public:
    explicit SkyPainter(const Weather& weather) : weather(weather) {}

    /// A sheet of quads over `point(column, row)`, which adds a vertex.
    template <class Point>
    void Sheet(int columns, int rows, Point point) {
        // Earlier sheets have already filled the list, so this one's indices count from where it
        // starts.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const auto [direction, color] = point(static_cast<float>(column) / static_cast<float>(columns), row);
                vertices.emplace_back(Vertex{direction}).SetColor(color);
                // The last row and column only close the quads before them: 7 columns and 1 row
                // make 16 vertices but 7 quads.
                if (row == rows || column == columns) continue;
                const std::uint32_t a = first + row * stride + column;
                triangles.insert(triangles.end(), {a, a + stride, a + stride + 1, a, a + stride + 1, a + 1});
            }
        }
    }

    // Cutting y off at 0 keeps the fractional power from giving NaN below the horizon. At y = 0.5
    // the height is 0.5 for a haze distance of 500 or more, but sinks towards 0.16 as that
    // distance nears 0, which keeps the pale colours there.
    Color ColorAt(const Vec3& direction) const {
        // Thick haze climbs higher up the sky, or the towers that it has swallowed would stand out against it.
        const float height =
            std::pow(std::max(direction.y, 0.0f), Lerp(2.6f, 1.0f, Clamp01(weather.hazeDistance / 500)));
        const Color pale = Mix(weather.horizon, Mix(weather.zenith, weather.clouds, 0.42f), SmoothStep(height * 6));
        const Color sky = Mix(pale, weather.zenith, Approach(2.6f, height));
        const float glare = std::pow(std::max(glm::dot(direction, weather.TowardsSun()), 0.0f), 7.0f);
        return Mix(sky, weather.horizon, glare * 0.6f);
    }

    void Dome() {
        static constexpr std::array kElevations{0.f, 2.f, 4.5f, 7.f, 10.f, 15.f, 22.f, 31.f, 42.f, 55.f, 70.f, 90.f};
        Sheet(24, kElevations.size() - 1, [&](float around, int row) {
            const Vec3 direction = Towards(around * 360, kElevations[row]);
            return std::pair(direction, ColorAt(direction));
        });
    }

    void Sun() {
        static constexpr std::array kRadii{0.f, 0.04f, 0.046f, 0.09f, 0.2f};
        // The last ring has no glare left and takes the sky's own colour, so the rim shows no
        // edge.
        static constexpr std::array kGlare{1.f, 1.f, 0.62f, 0.3f, 0.f};
        const Color disc = Mix(weather.sunlight.Shaded(1 / weather.sunlight.r), weather.clouds, 0.3f).Shaded(1.3f);
        Sheet(20, kRadii.size() - 1, [&](float around, int row) {
            const Vec3 offset = AngleAxis(around * 360, kForward) * kUp * kRadii[row];
            const Vec3 direction = LookRotation(weather.TowardsSun()) * Normalized(kForward + offset);
            return std::pair(direction, Mix(ColorAt(direction), disc, kGlare[row]));
        });
    }

    /// A row of humps on a flat base. Its colour depends on the height alone, so that they merge.
    void Cloud(RandomStream& random, float yaw, float elevation) {
        const float size = random.Range(0.7f, 1.3f) * (1.5f + elevation * 0.11f);
        const Color behind = ColorAt(Towards(yaw, elevation));
        const Color top = Mix(behind, weather.clouds, Clamp01(0.55f + elevation / 25));
        const Color base = Mix(Mix(behind, weather.horizon, 0.6f), top, 0.3f);
        const int humps = random.Range(4, 7);
        for (int i = 0; i < humps; ++i) {
            // Runs from -1 to 1 along the row. The middle humps come out tallest, as the factor
            // below is 1.15 at 0 and 0.45 at both ends.
            const float along = 2 * static_cast<float>(i) / static_cast<float>(humps - 1) - 1;
            const float height = size * (1.15f - along * along * 0.7f) * random.Range(0.65f, 1.1f);
            Sheet(7, 1, [&](float around, int row) {
                // Row 0 stays on the flat base while row 1 follows half a sine wave, back down to
                // the base at both ends.
                const float rise = static_cast<float>(row) * std::sin(around * kPi) * height;
                const float aside = along * size * 2.1f + std::cos(around * kPi) * (height + size * 0.45f);
                return std::pair(Towards(yaw + aside, elevation + rise), Mix(base, top, Clamp01(rise / size * 1.2f)));
            });
        }
    }

    SharedMesh Finish() { return std::make_shared<Mesh>(std::move(vertices), std::move(triangles)); }

private:
    // Only a reference, so the weather must outlive the painter.
    const Weather& weather;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;
};

}  // namespace

SharedMesh PaintSky(const Weather& weather) {
    constexpr int kClouds = 24;
    SkyPainter painter(weather);
    RandomStream random(7);
    for (int i = 0; i < kClouds; ++i) {
        // Each cloud has a slot of 15 degrees and starts within the first 9 of it, which spreads
        // them right round.
        const float yaw = (static_cast<float>(i) + random.Range(0.0f, 0.6f)) * 360 / kClouds;
        // The middle term steps through 0, 21, 14 and 7, so neighbouring clouds sit at different
        // heights.
        painter.Cloud(random, yaw, 4 + static_cast<float>(i * 3 % 4) * 7 + random.Range(0.0f, 4.0f));
    }
    painter.Sun();
    painter.Dome();
    return painter.Finish();
}

}  // namespace halvex
