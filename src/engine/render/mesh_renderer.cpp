#include "engine/render/mesh_renderer.h"

#include "engine/render/stage.h"

namespace halvex {

Material& MeshRenderer::SharedMaterialAt(int index) {
    SharedMaterial& material = parts.at(index).material;
    if (!material) material = MakeMaterial({});
    return *material;
}

Material& MeshRenderer::MaterialAt(int index) {
    SharedMaterial& material = parts.at(index).material;
    if (material.use_count() > 1) material = MakeMaterial(*material);
    return SharedMaterialAt(index);
}

Bounds MeshRenderer::LocalBounds() const {
    if (!bounds.IsEmpty()) return bounds;
    Bounds all;
    for (const Part& part : parts) {
        if (part.mesh) all.Include(part.mesh->GetBounds());
    }
    return all;
}

void MeshRenderer::OnEnable() {
    Stage::Get().Add(*this);
}

void MeshRenderer::OnDisable() {
    Stage::Get().Remove(*this);
}

// The managed heap does not count meshes, so a collection that is several scenes away must not keep them.
void MeshRenderer::OnDestroy() {
    parts.clear();
    farMesh.reset();
}

}  // namespace halvex
