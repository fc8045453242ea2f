#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace halvex {

enum class Shading {
    Lit,
    Additive,  ///< Adds its colour as light to what is behind it: flares, muzzle flashes, tracers.
    Treads,    ///< Lit, with four dark bars across each unit of v, which the "_MainTex" offset scrolls.
    Water,     ///< Ripples, and mirrors the sky and the sun.
};

/// How a mesh is drawn. Colours, glow and gloss are mostly in the mesh, so most meshes need no material at all.
struct Material {
    Color tint = kWhite;  ///< Multiplies the mesh's colours. An alpha below 1 lets what is behind show through.
    Shading shading = Shading::Lit;
    Color emission = kBlack;  ///< Added while the keyword "_EMISSION" is enabled.
    bool emitting = false;
    Vec2 textureOffset{0, 0};

    /// "_EMISSION" is the one keyword and "_MainTex" the one texture; other names do nothing.
    void SetKeyword(std::string_view keyword, bool enabled) {
        if (keyword == "_EMISSION") emitting = enabled;
    }
    void SetTextureOffset(std::string_view texture, const Vec2& offset) {
        if (texture == "_MainTex") textureOffset = offset;
    }
};

using SharedMaterial = std::shared_ptr<Material>;

inline SharedMaterial MakeMaterial(const Material& material) {
    return std::make_shared<Material>(material);
}

}  // namespace halvex
