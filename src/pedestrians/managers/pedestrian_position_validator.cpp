/*
 * Two tests decide whether a pedestrian may appear at a point: whether a near camera can see it,
 * and whether traffic or a player already fills it.
 */
#include "pedestrians/managers/pedestrian_position_validator.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

// The distance is kept squared, 30 as 900, so the camera test needs no square root.
PedestrianPositionValidator::PedestrianPositionValidator(std::vector<Ref<SceneObject>> activeCameras,
                                                         LayerMask trafficLayer, LayerMask playerLayer,
                                                         LayerMask buildingsLayers, float minDistanceToAdd,
                                                         bool /*debug*/)
    : _activeCameras(std::move(activeCameras)),
      _trafficLayer(trafficLayer),
      _playerLayer(playerLayer),
      _buildingsLayers(buildingsLayers),
      _minDistanceToAdd(minDistanceToAdd * minDistanceToAdd) {}

bool PedestrianPositionValidator::IsValid(const Vec3& position, bool ignoreLineOfSight) const {
    return (ignoreLineOfSight || !IsInPlainSight(position)) && IsPositionFree(position, 1, 1, 1);
}

// An empty camera entry is skipped, and without cameras no point is in sight. A camera at exactly
// the minimum distance no longer counts.
bool PedestrianPositionValidator::IsInPlainSight(const Vec3& position) const {
    return std::ranges::any_of(_activeCameras, [&](const Ref<SceneObject>& camera) {
        return camera && SquaredLength(camera->Position() - position) < _minDistanceToAdd &&
               !Physics::Linecast(position, camera->Position(), {_buildingsLayers});
    });
}

// Sizes are halved because the box extends both ways from its centre: 1 gives 0.5 each way.
bool PedestrianPositionValidator::IsPositionFree(const Vec3& position, float length, float height, float width) const {
    return !Physics::CheckBox({position}, Vec3{width, height, length} / 2.0f, {_trafficLayer | _playerLayer});
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
