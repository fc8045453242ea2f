#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Tells whether somebody may appear at a point.
class PedestrianPositionValidator {
public:
    /// `debug` is for an authoring view, and changes no answer.
    PedestrianPositionValidator(std::vector<Ref<SceneObject>> activeCameras, LayerMask trafficLayer,
                                LayerMask playerLayer, LayerMask buildingsLayers, float minDistanceToAdd, bool debug);

    /// It must be free, and hidden by a building from every camera that is near.
    bool IsValid(const Vec3& position, bool ignoreLineOfSight) const;
    bool IsPositionFree(const Vec3& position, float length, float height, float width) const;
    void UpdateCamera(std::vector<Ref<SceneObject>> activeCameras) { _activeCameras = std::move(activeCameras); }

private:
    bool IsInPlainSight(const Vec3& position) const;

    std::vector<Ref<SceneObject>> _activeCameras;
    LayerMask _trafficLayer;
    LayerMask _playerLayer;
    LayerMask _buildingsLayers;
    float _minDistanceToAdd;  ///< Squared.
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
