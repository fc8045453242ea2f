#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace halvex {

/// A ring of a loft: an ellipse or a rectangle across z.
struct Section {
    Vec3 centre = kZero;
    Vec2 size{1, 1};  ///< Full width and height.
};

/// Models a mesh from shapes. A shape takes the current frame and finish, which a scope puts back when it ends:
///
///     MeshBuilder b;
///     b.BevelBox({0, 0.6f, 0}, {1.8f, 0.6f, 4.2f}, 0.1f, palette::kRed);
///     b.Mirrored([&] {
///         const auto lamp = b.Push({0.6f, 0.7f, 2.1f});
///         b.Glow(1).Sphere(kZero, 0.12f, palette::kCream);
///     });
///     return b.Build();
///
/// Sizes are full extents. Every triangle costs time on a machine with no GPU: a person is about 800 (100 far away), a
/// car 1,200 (150 far away).
class MeshBuilder {
public:
    class [[nodiscard]] Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class MeshBuilder;
        explicit Scope(MeshBuilder& builder) : builder(builder) {}

        MeshBuilder& builder;
    };

    // Frame and finish

    /// Moves, turns and scales what follows, within the current frame. A negative scale mirrors.
    Scope Push(const Vec3& position = kZero, const Quat& rotation = kUnturned, const Vec3& scale = kOne);
    /// Runs `model` twice: as it is, and mirrored in x. Each run has a scope of its own.
    void Mirrored(const std::function<void()>& model);
    /// From 0 to 1: how far the colour shows whatever the light, as on lamps and signs.
    MeshBuilder& Glow(float amount);
    /// From 0 to 1: how much sky and sun it mirrors. Paint is about 0.35 and glass 0.9.
    MeshBuilder& Gloss(float amount);
    /// The joint that carries what follows; see `PoseProvider`.
    MeshBuilder& Bone(int index);
    /// Whether round shapes and lofts are shaded smoothly or in facets (the default).
    MeshBuilder& Smooth(bool smooth = true);

    // Faces, seen from the side from which their corners run clockwise.

    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Color color);
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color color);
    /// Shades from `from` along a-d to `to` along b-c.
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color from, Color to);
    /// Flat and convex.
    void Polygon(const std::vector<Vec3>& corners, Color color);
    /// An upright rectangle that is seen looking along +z.
    void Panel(const Vec3& centre, const Vec2& size, Color color);
    /// A level rectangle that is seen from above; `size` is along x and z.
    void Tile(const Vec3& centre, const Vec2& size, Color color);
    void Disc(const Vec3& centre, const Vec3& normal, float radius, Color color, int sides = 10);
    /// Capitals, digits and some punctuation, centred on `centre` and read looking along +z.
    void Text(std::string_view text, const Vec3& centre, float height, Color color);
    static float TextWidth(std::string_view text, float height);
    /// Along the face's normal, and twice as long as the face is large.
    static Vec3 AreaOf(std::span<const Vec3> corners);

    // Solids

    void Box(const Vec3& centre, const Vec3& size, Color color);
    /// With all twelve edges cut off by `bevel`: 44 triangles against a box's 12.
    void BevelBox(const Vec3& centre, const Vec3& size, float bevel, Color color);
    /// A box whose top is `topSize` along x and z, and is moved by `topShift`: cabins, roofs, wedges, pyramids.
    void TaperedBox(const Vec3& centre, const Vec3& size, const Vec2& topSize, Color color,
                    const Vec2& topShift = {0, 0});
    /// A bar between two points; `size` is its width (level) and its height.
    void Beam(const Vec3& from, const Vec3& to, const Vec2& size, Color color);
    void Cylinder(const Vec3& from, const Vec3& to, float radius, Color color, int sides = 8);
    /// Either radius may be 0.
    void Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, Color color, int sides = 8);
    void Sphere(const Vec3& centre, float radius, Color color, int sides = 8);
    void Ellipsoid(const Vec3& centre, const Vec3& size, Color color, int sides = 8);
    void Torus(const Vec3& centre, const Vec3& axis, float radius, float tubeRadius, Color color, int sides = 12);
    /// Spins an outline of (radius, distance along `axis`) points, listed in the direction of the axis.
    void Lathe(const Vec3& origin, const Vec3& axis, const std::vector<Vec2>& outline, Color color, int sides = 8);
    /// A side view of (z, y) points, in either order and concave if need be, drawn out along x. The rim's u runs
    /// across it from 0 to 1 and its v along it in metres.
    void Extrude(const std::vector<Vec2>& profile, float fromX, float toX, Color color);
    /// A closed skin over rings of equally many points, in either order. A ring's ends are capped if it is convex.
    void Loft(const std::vector<std::vector<Vec3>>& rings, Color color, bool capped = true);
    /// A loft along z: hulls, fuselages. `squareness` goes from 0, ellipses, to 1, rectangles.
    void LoftZ(const std::vector<Section>& sections, Color color, int sides = 8, float squareness = 0);

    /// Leaves the builder empty.
    SharedMesh Build();

private:
    friend class Mesh;

    struct State {
        std::array<Vec3, 3> axes{kRight, kUp, kForward};
        Vec3 origin = kZero;
        Vertex finish;
        bool mirrored = false;
        bool smooth = false;
    };

    /// The corners of a disc that faces along `axis`.
    static std::vector<Vec3> Ring(const Vec3& centre, const Vec3& axis, float radius, int sides);

    Vec3 Turn(const Vec3& direction) const;
    Vec3 Place(const Vec3& point) const { return state.origin + Turn(point); }
    Vec3 PlaceNormal(const Vec3& normal) const;
    std::uint32_t AddVertex(const Vec3& point, const Vec3& placedNormal, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a vertex for each corner, unless the face has no area.
    bool Face(std::span<const Vec3> corners, Color color);
    /// The rings face the way in which they follow one another.
    void Skin(const std::vector<std::vector<Vec3>>& rings, Color color);

    State state;
    std::vector<State> saved;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;
};

}  // namespace halvex
