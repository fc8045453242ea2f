/*
 * Gives a scene object the meshes for its dress, near and far, and builds each pair only once.
 * AddFigureRenderer asks OutfitFor, which searches a list kept for the whole run and adds an entry
 * when no equal dress is there.
 */
#include "content/models/people/figure/figure_renderer.h"

#include <algorithm>

#include "content/models/people/figure/figure.h"

namespace halvex::human {
namespace {

struct Outfit {
    Dress dress;
    SharedMesh near;
    SharedMesh far;
};

/// Zombies shine a little, to stand out in their dusk.
float GlowOf(const Dress& dress) {
    return dress.face == Face::Undead ? 0.3f : 0;
}

// The reference points into a growing vector, so use it before the next call, which may move the
// entries.
const Outfit& OutfitFor(const Dress& dress) {
    static std::vector<Outfit> wardrobe;
    const auto found = std::ranges::find(wardrobe, dress, &Outfit::dress);
    if (found != wardrobe.end()) return *found;

    const Bounds atRest{{-0.3f, 0, -0.3f}, {0.3f, 2, 0.3f}};
    // Captures the dress by value because the mesh is built later, when the caller's dress may be
    // gone.
    const auto whole = [dress](MeshBuilder& b) {
        const auto scaled = b.Push(kZero, kUnturned, Vec3{dress.stature});
        b.Glow(GlowOf(dress));
        ModelHead(b, dress);
        ModelTorso(b, dress);
        ModelLimbs(b, dress);
    };
    const auto distant = [dress](MeshBuilder& b) {
        const auto scaled = b.Push(kZero, kUnturned, Vec3{dress.stature});
        b.Glow(GlowOf(dress));
        ModelDistantFigure(b, dress);
    };
    wardrobe.push_back({dress, Mesh::Lazy(atRest, whole), Mesh::Lazy(atRest, distant)});
    return wardrobe.back();
}

}  // namespace

MeshRenderer& AddFigureRenderer(SceneObject& object, const Dress& dress, Ref<PoseProvider> skin, const Bounds& bounds) {
    const Outfit& outfit = OutfitFor(dress);
    MeshRenderer& renderer = AddMesh(object, outfit.near);
    renderer.farMesh = outfit.far;
    renderer.farDistance = 24;
    renderer.drawDistance = 150;
    renderer.poseProvider = skin;
    // A posed figure can reach beyond the box given for the mesh at rest, so the caller's bounds
    // are used here.
    renderer.bounds = bounds;
    return renderer;
}

}  // namespace halvex::human
