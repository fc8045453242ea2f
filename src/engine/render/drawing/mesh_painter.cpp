/*
 * Turns renderers into draw items with their matrix rows, and sends those to the driver with few
 * changes of state. DrawList::Add writes the rows and files an item per mesh under opaque or
 * blended. MeshPainter::Draw walks items in the order given, joins alike neighbours into one
 * instanced call, picks a shader variant by feature bits and lets GpuMesh cull where it can. What
 * is bound is remembered between items and forgotten when a new Draw begins. Items point into
 * their renderers and materials, so both must stay put until the list has been drawn.
 */
#include "engine/render/drawing/mesh_painter.h"

#include <algorithm>

#include <fmt/core.h>

namespace halvex {
namespace {

enum Feature : unsigned {
    kJointed = 1 << 0,
    kInstanced = 1 << 1,
    kDepth = 1 << 2,
    kSky = 1 << 3,
    kLit = 1 << 4,
    kBlended = 1 << 5,
    kAdditive = 1 << 6,
    kTreads = 1 << 7,
    kWater = 1 << 8,
};
// By bit number: features 18 is bits 1 and 4, so DefinesOf gives INSTANCED and LIT, and room for
// kMaxBones transforms. A new bit needs its name at the same place.
constexpr std::array kFeatureNames{"JOINTED", "INSTANCED", "DEPTH",  "SKY",  "LIT",
                                   "BLENDED", "ADDITIVE",  "TREADS", "WATER"};

// Bones and instances share the shader's array of transforms, so they share its limit.
constexpr std::size_t kMaxInstances = kMaxBones;
// What is handed over last is filled after this thread is done, while the frame waits. Small hand-overs keep that
// short, at the cost of a little state that the driver sets up again for each.
constexpr int kTrianglesPerHandOver = 3000;
constexpr Material kPlain;

bool IsBlended(const Material& material) {
    return material.tint.a < 1 || material.shading == Shading::Additive;
}

unsigned FeaturesOf(const Material& material) {
    const unsigned blending = IsBlended(material) ? kBlended : 0u;
    switch (material.shading) {
        case Shading::Lit: return blending | kLit;
        case Shading::Additive: return blending | kAdditive;
        case Shading::Treads: return blending | kLit | kTreads;
        case Shading::Water: return blending | kLit | kWater;
    }
    return blending;
}

std::string DefinesOf(unsigned features) {
    std::string defines = fmt::format("#define TRANSFORMS {}\n", features & (kJointed | kInstanced) ? kMaxBones : 1);
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    return defines;
}

/// Of rectangles given as left, bottom, width and height.
bool Contains(const glm::ivec4& outer, const glm::ivec4& inner) {
    return glm::all(glm::lessThanEqual(glm::ivec2(outer), glm::ivec2(inner))) &&
           glm::all(glm::greaterThanEqual(glm::ivec2(outer) + glm::ivec2(outer.z, outer.w),
                                          glm::ivec2(inner) + glm::ivec2(inner.z, inner.w)));
}

glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b) {
    const glm::ivec2 low = glm::min(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 high = glm::max(glm::ivec2(a) + glm::ivec2(a.z, a.w), glm::ivec2(b) + glm::ivec2(b.z, b.w));
    return {low, high - low};
}

long Area(const glm::ivec4& rectangle) {
    return long{rectangle.z} * rectangle.w;
}

// Materials are compared by address. An item with a scissor stays alone, since one call has one
// rectangle, and so does a jointed one, whose bones fill the array of transforms.
bool AreAlike(const DrawList::Item& a, const DrawList::Item& b) {
    return *a.mesh == *b.mesh && a.material == b.material && a.mirrored == b.mirrored && !a.jointed && !b.jointed &&
           !a.scissor && !b.scissor;
}

// Takes the axes as columns and gives them as rows, with the origin in the w components, from
// where Draw reads it back.
std::array<Vec4, 3> RowsOf(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& origin) {
    return {Vec4(x.x, y.x, z.x, origin.x), Vec4(x.y, y.y, z.y, origin.y), Vec4(x.z, y.z, z.z, origin.z)};
}

}  // namespace

glm::ivec4 SharedScissor(std::span<const DrawList::Item> items) {
    // Pixels outside an item's rectangle are hidden anyway, so a wider one shows the same. Each change of it costs a
    // software driver a copy of its state on the thread that the frame waits for, which costs more than the hidden
    // pixels of a rectangle up to twice the size of the two.
    glm::ivec4 shared = *items[0].scissor;
    for (const DrawList::Item& next : items.subspan(1)) {
        if (!next.scissor) break;
        const glm::ivec4 both = Union(shared, *next.scissor);
        // Two squares of 100 by 100 with a gap of 100 cover 30,000 together, under the limit of
        // 40,000, and are joined; with a gap of 300 they would cover 50,000 and are not.
        if (Area(both) > 2 * (Area(shared) + Area(*next.scissor))) break;
        shared = both;
    }
    return shared;
}

void DrawList::Clear() {
    opaque.clear();
    blended.clear();
    rows.clear();
    jointed.clear();
}

void DrawList::AddRows(const Pose& pose, const Vec3& scale, const Pose& bone) {
    // The scale acts along the object's axes, after the bone and before the object's turn.
    const auto turn = [&](const Vec3& v) { return pose.rotation * (scale * v); };
    const auto added = RowsOf(turn(bone.rotation * kRight), turn(bone.rotation * kUp), turn(bone.rotation * kForward),
                              pose.position + turn(bone.position));
    rows.insert(rows.end(), added.begin(), added.end());
}

std::optional<int> DrawList::BonesOf(const MeshRenderer& renderer) const {
    const auto found = std::ranges::find(jointed, &renderer, &std::pair<const MeshRenderer*, int>::first);
    return found == jointed.end() ? std::nullopt : std::optional(found->second);
}

// A posed list that already holds this renderer saves asking the pose provider again. It must be
// another list, as the insertion may move the rows it reads.
void DrawList::Add(const MeshRenderer& renderer, float distance, const DrawList* posed) {
    const int firstRow = static_cast<int>(rows.size());
    const Pose pose = renderer.Object().WorldPose();
    const Vec3 scale = renderer.Object().Scale();
    const bool isJointed = static_cast<bool>(renderer.poseProvider);
    const std::optional<int> copied = isJointed && posed ? posed->BonesOf(renderer) : std::nullopt;
    if (copied) {
        const auto bones = std::span(posed->rows).subspan(*copied, 3 * std::size_t{kMaxBones});
        rows.insert(rows.end(), bones.begin(), bones.end());
    } else if (isJointed) {
        // A jointed renderer takes three times kMaxBones rows, however few bones its mesh uses;
        // Draw and the copy above count on that.
        std::array<Pose, kMaxBones> bones;
        renderer.poseProvider->WriteBonePoses(bones);
        for (const Pose& bone : bones) AddRows(pose, scale, bone);
    } else {
        AddRows(pose, scale, {});
    }

    if (isJointed) jointed.emplace_back(&renderer, firstRow);
    const bool unscaled = !isJointed && scale == kOne;
    // An odd number of negative scales mirrors the mesh: (-1, 1, 1) gives a product of -1, while
    // (-1, -1, 1) gives 1 and keeps the winding.
    const auto add = [&](const SharedMesh& mesh, const SharedMaterial& shared) {
        if (!mesh) return;
        const Material* material = shared ? shared.get() : &kPlain;
        (IsBlended(*material) ? blended : opaque)
            .push_back({&mesh, material, distance, firstRow, isJointed, unscaled, scale.x * scale.y * scale.z < 0,
                        pose.rotation});
    };
    // The far mesh borrows the first part's material, so a renderer without parts adds nothing at
    // all.
    if (renderer.farMesh && distance > renderer.farDistance && !renderer.parts.empty()) {
        add(renderer.farMesh, renderer.parts[0].material);
    } else {
        for (const MeshRenderer::Part& part : renderer.parts) add(part.mesh, part.material);
    }
}

// Builds the variant's program at its first use. Uniforms stay with their program, so the last
// tint and emission are remembered per variant and hold when another program is used in between.
// The rows must not be empty.
void MeshPainter::Use(unsigned features, const Material& material, std::span<const Vec4> rows) {
    Variant& variant = variants[features];
    if (!variant.program) {
        variant.program = MakeMeshProgram(DefinesOf(features));
        variant.rows = variant.program->Uniform("rows");
        variant.tint = variant.program->Uniform("tint");
        variant.emission = variant.program->Uniform("emission");
    }
    // Each change of state costs a software driver on this thread, which on many cores is what the frame waits for.
    if (bound.variant != &variant) {
        variant.program->Use();
        bound.variant = &variant;
    }
    glUniform4fv(variant.rows, static_cast<GLsizei>(rows.size()), &rows[0].x);
    const Vec4 tint(material.tint.r, material.tint.g, material.tint.b, material.tint.a);
    if (tint != variant.tintIs) glUniform4fv(variant.tint, 1, &(variant.tintIs = tint).x);
    const Color glow = material.emitting ? material.emission : kBlack;
    const Vec4 emission(glow.r, glow.g, glow.b, material.textureOffset.y);
    if (emission != variant.emissionIs) glUniform4fv(variant.emission, 1, &(variant.emissionIs = emission).x);
}

void MeshPainter::FaceFront(bool mirrored) {
    // Mirroring reverses the winding on screen, so the front has to change with it.
    const GLenum way = mirrored ? GL_CCW : GL_CW;
    if (std::exchange(bound.frontFace, way) != way) glFrontFace(way);
}

void MeshPainter::Draw(std::span<const DrawList::Item> items, std::span<const Vec4> rows, const View& view, Pass pass,
                       const Horizon* horizon, HandOvers handOvers) {
    bound = {};
    while (!items.empty()) {
        const DrawList::Item& item = items[0];
        std::size_t count = 1;
        while (count < std::min(items.size(), kMaxInstances) && AreAlike(item, items[count])) ++count;

        const unsigned features = pass == Pass::Depth ? kDepth : FeaturesOf(*item.material);
        const GpuMesh& mesh = meshes.Get(*item.mesh);
        // Counts whole meshes for the paths that draw them uncut; the culling ones replace this
        // with what they sent.
        int drawn = mesh.TriangleCount() * static_cast<int>(count);
        FaceFront(item.mirrored);
        Scissor(items);
        if (item.jointed) {
            const auto bones = rows.subspan(item.firstRow, 3 * std::size_t{kMaxBones});
            Use(features | kJointed, *item.material, bones);
            drawn = mesh.DrawJointed(view, bones);
        } else if (count > 1) {
            // The rows of alike items need not be neighbours in the list, so they are gathered:
            // three instances make nine rows.
            instanceRows.clear();
            for (const DrawList::Item& instance : items.first(count)) {
                const auto own = rows.subspan(instance.firstRow, 3);
                instanceRows.insert(instanceRows.end(), own.begin(), own.end());
            }
            Use(features | kInstanced, *item.material, instanceRows);
            mesh.Draw(static_cast<int>(count));
        } else {
            const auto own = rows.subspan(item.firstRow, 3);
            Use(features, *item.material, own);
            // DrawFacing takes the view into the mesh's space by shift and turn alone, so a scaled
            // mesh would be culled wrongly and is drawn whole.
            if (item.unscaled) {
                const Pose pose{{own[0].w, own[1].w, own[2].w}, item.rotation};
                drawn = mesh.DrawFacing(view, pose, item.seen ? *item.seen : view.frustum, horizon);
            } else {
                mesh.Draw();
            }
        }
        items = items.subspan(count);
        // The sum lives on between calls, so small passes add up to a hand-over.
        waiting += drawn;
        if (handOvers == HandOvers::Often && waiting > kTrianglesPerHandOver) HandOver();
    }
    if (bound.scissor) glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::Scissor(std::span<const DrawList::Item> items) {
    const std::optional<glm::ivec4>& wanted = items[0].scissor;
    if (!wanted) {
        if (std::exchange(bound.scissor, std::nullopt)) glDisable(GL_SCISSOR_TEST);
        return;
    }
    // A rectangle that SharedScissor widened for items further on is kept when their turn comes.
    if (bound.scissor && Contains(*bound.scissor, *wanted)) return;
    const glm::ivec4 shared = SharedScissor(items);
    // This looks at what was bound before the next line fills it, or the test would not be
    // switched on.
    if (!bound.scissor) glEnable(GL_SCISSOR_TEST);
    bound.scissor = shared;
    glScissor(shared.x, shared.y, shared.z, shared.w);
}

void MeshPainter::HandOver() {
    waiting = 0;
    if (software) glFlush();
}

void MeshPainter::DrawSky(const SharedMesh& dome, const View& view) {
    bound = {};
    Use(kSky, kPlain, RowsOf(kRight, kUp, kForward, kZero));
    // The dome is of directions, so it is seen as if it stood round the eye; only the sides of the view bound it.
    Frustum directions = view.frustum;
    // Side planes that meet at the eye get w 0 and so pass through the origin of the directions.
    for (Vec4& plane : directions.planes) plane.w += glm::dot(Vec3(plane), view.pose.position);
    // A zero plane compares 0 with 0 in Touches and refuses nothing, which takes near and far out
    // of the test.
    directions.planes[4] = directions.planes[5] = Vec4(0);
    meshes.Get(dome).DrawWithin(directions);
}

}  // namespace halvex
