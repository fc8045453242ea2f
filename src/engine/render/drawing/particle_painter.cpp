/*
 * Gathers the particles that the view takes in, sorts them from far to near and builds
 * camera-facing triangles for them on the processor, which go out in a single draw call. Blending,
 * depth state and the uniform block with the camera and the light are the caller's to set
 * beforehand. The work lists are members, so that their memory is reused from frame to frame.
 */
#include "engine/render/drawing/particle_painter.h"

#include <algorithm>

namespace halvex {

// An attribute refers to the buffer bound at the time it is set, so the buffer is bound first. The
// numbers are the locations in the particle vertex shader.
ParticlePainter::ParticlePainter() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    gl::Attribute(1, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, disc));
    gl::Attribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
}

void ParticlePainter::AddCorners(const Sprite& sprite, const View& view) {
    const Particle& particle = sprite.particle;
    const float radius = particle.size / 2;
    // What is about to fill the view fades, which spares both the player's sight and a great many pixels.
    const Color color = particle.color.WithAlpha(particle.color.a * InverseLerp(radius, radius * 2.5f, sprite.depth));
    // For a size of 2 the radius is 1: at depth 2.5 the alpha is whole, at 1.75 half is left, and
    // at 1 nothing, so no corners are added.
    if (color.a < 0.01f) return;

    Vec2 across{radius, 0};
    Vec2 up{0, radius};
    if (sprite.shape == ParticleShape::Chip) {
        across = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * radius;
        // At right angles to `across`, and between 0.15 and 0.95 of its length, so a chip seems to
        // tumble as its angle changes but never turns inside out.
        up = Vec2(-across.y, across.x) * (0.55f + 0.4f * std::sin(particle.angle * 1.7f));
    } else if (const Vec2 motion(Inverse(view.pose.rotation) * particle.velocity);
               sprite.shape == ParticleShape::Spark && glm::length(motion) > 0.01f) {
        const Vec2 along = glm::normalize(motion);
        // Faster sparks are longer: with a radius of 0.1 and a speed of 4 across the view, half
        // the length is 0.1 + 0.1, while half the width stays 0.1.
        across = along * radius + motion * 0.025f;
        up = Vec2(-along.y, along.x) * radius;
    }

    const auto add = [&](float x, float y, const Vec4& disc) {
        corners.push_back({particle.position + view.pose.rotation * Vec3(across * x + up * y, 0), disc, color});
    };
    if (sprite.shape == ParticleShape::Chip) {
        // All three corners carry the middle of the disc, so the fragment shader finds full cover
        // everywhere and the triangle keeps its sharp edges.
        for (const Vec2& at : {Vec2(-1, -1), Vec2(-0.3f, 1.2f), Vec2(1.2f, -0.6f)}) add(at.x, at.y, {0, 0, 1, 1});
        return;
    }
    // Fire also covers a little of what is behind it, or it would turn white against a bright street.
    const Vec2 look = sprite.shape == ParticleShape::Puff ? Vec2(2.2f, 1) : Vec2(1.5f, 0.45f);
    for (const Vec2& at : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
        add(at.x, at.y, {at, look});
    }
}

void ParticlePainter::Draw(const std::vector<ParticleEffect*>& effects, const View& view) {
    const Vec3 ahead = view.pose.rotation * kForward;
    sprites.clear();
    for (const ParticleEffect* effect : effects) {
        for (std::size_t i = 0; i < effect->emitters.size(); ++i) {
            particles.clear();
            effect->Collect(static_cast<int>(i), particles);
            for (const Particle& particle : particles) {
                if (!view.frustum.Touches(particle.position, particle.size)) continue;
                sprites.push_back(
                    {particle, effect->emitters[i].shape, glm::dot(particle.position - view.pose.position, ahead)});
            }
        }
    }
    // Blending depends on the order, so the furthest must come first. Being stable, the sort keeps
    // particles of equal depth in the order collected.
    std::ranges::stable_sort(sprites, std::greater(), &Sprite::depth);
    corners.clear();
    for (const Sprite& sprite : sprites) AddCorners(sprite, view);
    if (corners.empty()) return;

    if (!program) program = MakeParticleProgram();
    program->Use();
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

}  // namespace halvex
