// The builder's frame, finish and faces. Its solids and its lettering have a file each.
#include "engine/render/mesh_builder.h"

#include <utility>

namespace halvex {
namespace {

std::uint8_t ToByte(float amount) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(amount) * 255));
}

/// Unlike `Normalized`, it takes the area of a face a millimetre across.
Vec3 DirectionOf(const Vec3& area) {
    // A square of one millimetre has an area vector about 2e-6 long, far above the limit. Zero
    // stands for no direction, and `Face` draws nothing for it.
    const float length = Length(area);
    return length > 1e-12f ? area / length : kZero;
}

}  // namespace

// Puts back the frame, the finish and the smoothing together. Scopes must end in the reverse order
// of their pushes, as each takes the last saved state.
MeshBuilder::Scope::~Scope() {
    builder.state = builder.saved.back();
    builder.saved.pop_back();
}

// The new frame is expressed through the present one, which stays in force until the exchange, so
// frames nest. The scale works along the turned axes.
MeshBuilder::Scope MeshBuilder::Push(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    State inner = state;
    inner.origin = Place(position);
    inner.axes = {Turn(rotation * kRight) * scale.x, Turn(rotation * kUp) * scale.y,
                  Turn(rotation * kForward) * scale.z};
    // An odd number of negative scales mirrors, and a mirror within a mirror cancels out.
    inner.mirrored = state.mirrored != (scale.x * scale.y * scale.z < 0);
    saved.push_back(std::exchange(state, inner));
    return Scope(*this);
}

void MeshBuilder::Mirrored(const std::function<void()>& model) {
    for (const float side : {1.0f, -1.0f}) {
        // The scope needs a name: a temporary would end, and restore the old frame, before the
        // model runs.
        const auto half = Push(kZero, kUnturned, {side, 1, 1});
        model();
    }
}

MeshBuilder& MeshBuilder::Glow(float amount) {
    state.finish.glow = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Gloss(float amount) {
    state.finish.gloss = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index) {
    // The index has to fit in a byte, 0 to 255; unlike glow and gloss it is not clamped.
    state.finish.bone = static_cast<std::uint8_t>(index);
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool smooth) {
    state.smooth = smooth;
    return *this;
}

Vec3 MeshBuilder::Turn(const Vec3& direction) const {
    return state.axes[0] * direction.x + state.axes[1] * direction.y + state.axes[2] * direction.z;
}

// Cross products of the axes keep a normal upright on its surface under uneven scale. With x
// doubled, the normal (1, 1, 0) turns towards (1, 2, 0), while the surface direction (1, -1, 0)
// becomes (2, -1, 0), still at right angles. Mirrored axes flip the products, hence the sign.
Vec3 MeshBuilder::PlaceNormal(const Vec3& normal) const {
    const auto& [x, y, z] = state.axes;
    const Vec3 area = glm::cross(y, z) * normal.x + glm::cross(z, x) * normal.y + glm::cross(x, y) * normal.z;
    return DirectionOf(state.mirrored ? -area : area);
}

// The point is in the current frame, but the normal must have been through `PlaceNormal` already.
// Glow, gloss and bone come with the copied finish, so set those beforehand.
std::uint32_t MeshBuilder::AddVertex(const Vec3& point, const Vec3& placedNormal, Color color) {
    Vertex& vertex = vertices.emplace_back(state.finish);
    vertex.position = Place(point);
    vertex.normal = placedNormal;
    vertex.SetColor(color);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring reverses the winding, and the swap turns the front outwards again.
    if (state.mirrored) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

// Sums a fan round the first corner. The result points to the front and is twice the area long;
// fewer than three corners give zero.
Vec3 MeshBuilder::AreaOf(std::span<const Vec3> corners) {
    Vec3 area = kZero;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return area;
}

// Takes a flat, convex outline. It returns false before adding any vertex when the outline has no
// area, which lets callers know whether the last vertices are theirs.
bool MeshBuilder::Face(std::span<const Vec3> corners, Color color) {
    const Vec3 normal = PlaceNormal(DirectionOf(AreaOf(corners)));
    if (normal == kZero) return false;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& corner : corners) AddVertex(corner, normal, color);
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        // A repeated corner drops only its own triangle, so a quad a, b, c, c still yields a, b,
        // c.
        const bool sliver = corners[i] == corners[i - 1] || corners[i] == corners[0] || corners[i - 1] == corners[0];
        if (!sliver) AddTriangle(first, first + i - 1, first + i);
    }
    return true;
}

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Color color) {
    Face(std::array{a, b, c}, color);
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color color) {
    Face(std::array{a, b, c, d}, color);
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color from, Color to) {
    if (!Face(std::array{a, b, c, d}, from)) return;
    // The last four vertices are a, b, c and d, so this recolours b and c: the colour runs from
    // edge a-d to edge b-c.
    vertices.end()[-3].SetColor(to);
    vertices.end()[-2].SetColor(to);
}

void MeshBuilder::Polygon(const std::vector<Vec3>& corners, Color color) {
    Face(corners, color);
}

void MeshBuilder::Panel(const Vec3& centre, const Vec2& size, Color color) {
    const Vec3 x = kRight * (size.x / 2);
    const Vec3 y = kUp * (size.y / 2);
    // This order of corners makes the front face -z.
    Quad(centre - x - y, centre - x + y, centre + x + y, centre + x - y, color);
}

void MeshBuilder::Tile(const Vec3& centre, const Vec2& size, Color color) {
    const Vec3 x = kRight * (size.x / 2);
    const Vec3 z = kForward * (size.y / 2);
    // Here the front faces up.
    Quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z, color);
}

void MeshBuilder::Disc(const Vec3& centre, const Vec3& normal, float radius, Color color, int sides) {
    Face(Ring(centre, normal, radius, sides), color);
}

std::vector<Vec3> MeshBuilder::Ring(const Vec3& centre, const Vec3& axis, float radius, int sides) {
    const Vec3 along = DirectionOf(axis);
    // For a nearly vertical axis the cross product with up would vanish, so forward steps in.
    const Vec3 u = DirectionOf(glm::cross(std::abs(along.y) < 0.99f ? kUp : kForward, along));
    const Vec3 v = glm::cross(along, u);
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        // Half a step round, so that four sides make a square that lies along the axes.
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * kPi / static_cast<float>(sides);
        // Corners run from u towards v, which makes the ring's front point along the axis. The
        // radius reaches the corners: with four sides and radius 1, the sides lie 0.707 from the
        // centre.
        ring.push_back(centre + (u * std::cos(angle) + v * std::sin(angle)) * radius);
    }
    return ring;
}

// Joins each ring to the next and leaves the ends open. All rings need as many points as the
// first, matched by index. Rings that advance along their own axis get an outward front.
void MeshBuilder::Skin(const std::vector<std::vector<Vec3>>& rings, Color color) {
    if (rings.size() < 2) return;
    const std::size_t sides = rings[0].size();
    const auto eachQuad = [&](const auto& visit) {
        for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
            for (std::size_t side = 0; side < sides; ++side) {
                // Points are numbered through all rings, and the last side wraps to the first.
                // With 4 sides, ring 1 and side 3 give 7, 4, 8 and 11.
                const std::size_t a = ring * sides + side;
                const std::size_t b = ring * sides + (side + 1) % sides;
                visit(std::array{a, b, b + sides, a + sides});
            }
        }
    };
    const auto point = [&](std::size_t index) { return rings[index / sides].at(index % sides); };
    const auto cornersOf = [&](const auto& quad) {
        return std::array{point(quad[0]), point(quad[1]), point(quad[2]), point(quad[3])};
    };
    // Flat skins give each quad four vertices of its own, so that its edges stay hard.
    if (!state.smooth) return eachQuad([&](const auto& quad) { Face(cornersOf(quad), color); });

    std::vector<Vec3> normals(rings.size() * sides, kZero);
    eachQuad([&](const auto& quad) {
        const Vec3 normal = DirectionOf(AreaOf(cornersOf(quad)));
        // Unit normals are added, so each quad that touches a point counts the same whatever its
        // size.
        for (const std::size_t index : quad) normals[index] += normal;
    });
    const std::size_t first = vertices.size();
    for (std::size_t i = 0; i < normals.size(); ++i) AddVertex(point(i), PlaceNormal(normals[i]), color);
    eachQuad([&](const auto& quad) {
        const auto corner = [&](int k) { return static_cast<std::uint32_t>(first + quad[k]); };
        // Where a ring shrinks to a point, as at the tip of a cone, one half of the quad has no
        // area and is left out.
        if (point(quad[0]) != point(quad[1])) AddTriangle(corner(0), corner(1), corner(2));
        if (point(quad[2]) != point(quad[3])) AddTriangle(corner(0), corner(2), corner(3));
    });
}

SharedMesh MeshBuilder::Build() {
    vertices.shrink_to_fit();
    triangles.shrink_to_fit();
    // The exchange leaves both lists empty, so the next model's indices start from 0 again. Frame
    // and finish carry over.
    return std::make_shared<Mesh>(std::exchange(vertices, {}), std::exchange(triangles, {}));
}

}  // namespace halvex
