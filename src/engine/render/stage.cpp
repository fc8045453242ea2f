#include "engine/render/stage.h"

#include <algorithm>
#include <limits>

#include "engine/core/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace halvex {

void Stage::Add(MeshRenderer& renderer) {
    std::vector<MeshRenderer*>& list = renderer.isStatic ? scenery : movers;
    renderer.slot = static_cast<int>(list.size());
    list.push_back(&renderer);
    if (renderer.isStatic) {
        ++sceneryRevision;
    } else if (renderer.Object().Wants(Message::Visibility)) {
        renderer.watchedSlot = static_cast<int>(watched.size());
        watched.push_back({&renderer, &renderer.Object()});
    }
}

void Stage::Remove(MeshRenderer& renderer) {
    const auto slot = static_cast<std::size_t>(renderer.slot);
    const bool wasStatic = slot < scenery.size() && scenery[slot] == &renderer;
    std::vector<MeshRenderer*>& list = wasStatic ? scenery : movers;
    list[slot] = list.back();
    list[slot]->slot = renderer.slot;
    list.pop_back();
    if (wasStatic) ++sceneryRevision;

    if (renderer.watchedSlot < 0) return;
    const bool wasVisible = watched[renderer.watchedSlot].visible;
    Unwatch(renderer);
    if (wasVisible) renderer.Object().SendVisibility(false);
}

void Stage::Unwatch(MeshRenderer& renderer) {
    Watched& entry = watched[renderer.watchedSlot];
    entry = watched.back();
    entry.renderer->watchedSlot = renderer.watchedSlot;
    watched.pop_back();
    renderer.watchedSlot = -1;
}

bool Stage::Sees(Watched& entry) const {
    if (entry.reach < 0) {
        const Bounds bounds = entry.renderer->LocalBounds();
        if (bounds.IsEmpty()) return false;
        entry.reach = Length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
        entry.drawDistance = entry.renderer->drawDistance;
    }
    const Vec3 position = entry.object->Position();
    const Vec3 scale = glm::abs(entry.object->Scale());
    const float reach = entry.reach * std::max({scale.x, scale.y, scale.z});
    // Only what straddles the edge of the view needs its box worked out. The depth is the least over the planes, so the
    // first plane that the point lies beyond by more than its reach settles it: most of a crowd is off to one side,
    // which the first two planes tell.
    return std::ranges::any_of(views, [&](const View& view) {
        const float range = entry.drawDistance + reach;
        if (SquaredLength(position - view.eye) > range * range) return false;
        float depth = std::numeric_limits<float>::max();
        for (const Vec4& plane : view.frustum.planes) {
            depth = glm::min(depth, glm::dot(Vec3(plane), position) + plane.w);
            if (depth < -reach) return false;
        }
        // A reach that is not a number passes no test above, and so is never seen, as before the early way out.
        return depth >= reach || (depth >= -reach && view.frustum.Touches(entry.renderer->WorldBounds()));
    });
}

void Stage::UpdateVisibility() {
    views.clear();
    for (const Camera* camera : cameras) views.push_back({camera->GetFrustum(), camera->Object().Position()});
    changed.clear();
    // The entries lie together, but each object that they name lies elsewhere: when they are too many for the caches,
    // each object is fetched a few entries ahead. Fewer would only pay the instructions.
    constexpr std::size_t kFetchedFrom = 2048;  ///< Entries.
    constexpr std::size_t kLookAhead = 4;       ///< Entries.
    const auto look = [this](Watched& entry) {
        if (Sees(entry) != entry.visible) changed.emplace_back(entry.renderer);
    };
    if (watched.size() < kFetchedFrom) {
        for (Watched& entry : watched) look(entry);
    } else {
        for (std::size_t i = 0; i < watched.size(); ++i) {
            if (i + kLookAhead < watched.size()) Prefetch(*watched[i + kLookAhead].object);
            look(watched[i]);
        }
    }

    // A handler may switch renderers on and off, so each is looked at again when its turn comes.
    for (const Ref<MeshRenderer>& renderer : changed) {
        if (!renderer || renderer->watchedSlot < 0) continue;
        Watched& entry = watched[renderer->watchedSlot];
        if (Sees(entry) == entry.visible) continue;
        entry.visible = !entry.visible;
        renderer->Object().SendVisibility(entry.visible);
        if (renderer->watchedSlot >= 0 && !renderer->Object().Wants(Message::Visibility)) Unwatch(*renderer);
    }
}

}  // namespace halvex
