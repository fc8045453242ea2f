#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/system.h"
#include "engine/render/atmosphere.h"
#include "engine/render/bounds.h"

namespace halvex {

class Camera;
class MeshRenderer;
class ParticleEffect;

/// Knows what there is to see and what looks at it, and tells objects when they come into and leave the view. It needs
/// no window. Running components enter and leave it by themselves.
class Stage : public System<Stage> {
public:
    float aspect = 16.0f / 9;      ///< The window's width over its height.
    std::vector<Camera*> cameras;  ///< In the order in which they were enabled.
    std::vector<Atmosphere*> atmospheres;
    std::vector<ParticleEffect*> effects;  ///< Those that have particles.
    RandomStream particleSeeds{0x5eed};

    void SetWindowSize(const Vec2& size) {
        if (size.x > 0 && size.y > 0) aspect = size.x / size.y;
    }
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void UpdateVisibility();

    const std::vector<MeshRenderer*>& Scenery() const { return scenery; }
    const std::vector<MeshRenderer*>& Movers() const { return movers; }
    /// Goes up whenever the scenery changes.
    int SceneryRevision() const { return sceneryRevision; }
    Weather CurrentWeather() const { return atmospheres.empty() ? Weather() : atmospheres.back()->weather; }

private:
    /// All that the test of a renderer out of view needs, so that it touches nothing else but the object.
    struct Watched {
        MeshRenderer* renderer;
        SceneObject* object;
        float reach = -1;  ///< From the object to the furthest point of its meshes, unscaled; negative until known.
        float drawDistance = 0;  ///< Read together with `reach`.
        bool visible = false;
    };

    struct View {
        Frustum frustum;
        Vec3 eye;
    };

    bool Sees(Watched& entry) const;
    void Unwatch(MeshRenderer& renderer);

    std::vector<MeshRenderer*> scenery;
    std::vector<MeshRenderer*> movers;
    std::vector<Watched> watched;
    std::vector<View> views;
    std::vector<Ref<MeshRenderer>> changed;
    int sceneryRevision = 0;
};

}  // namespace halvex
