#pragma once

#include "engine/render/drawing/shaders.h"
#include "engine/render/drawing/view.h"
#include "engine/render/particle_effect.h"

namespace halvex {

/// Draws every effect's particles in one call, from the furthest to the nearest.
class ParticlePainter {
public:
    ParticlePainter();

    void Draw(const std::vector<ParticleEffect*>& effects, const View& view);

private:
    struct Corner {
        Vec3 position;
        Vec4 disc;
        Color color;
    };
    struct Sprite {
        Particle particle;
        ParticleShape shape;
        float depth;
    };

    void AddCorners(const Sprite& sprite, const View& view);

    std::unique_ptr<gl::Program> program;  ///< Made when the first particle is drawn.
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::vector<Particle> particles;
    std::vector<Sprite> sprites;
    std::vector<Corner> corners;
};

}  // namespace halvex
