#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace halvex {

/// Walks over the navigation mesh towards a destination, round other agents and obstacles. When it is enabled it jumps
/// to its transform, has no destination and is not stopped. Without a mesh under it, it stays with its transform.
class NavMeshAgent : public Component {
public:
    float radius = 0.5f;         ///< Metres.
    float speed = 3.5f;          ///< Metres a second.
    float angularSpeed = 360;    ///< Degrees a second at which it turns its object the way that it is going.
    bool updatePosition = true;  ///< Moves its object to the next position.
    bool isStopped = false;

    /// Cheap enough to call every frame. A place off the mesh stands for the nearest one on it.
    void SetDestination(const Vec3& position) { destination = position; }
    /// Along the path; 0 without a destination.
    float RemainingDistance() const;
    /// Where the agent is on the mesh, which may be ahead of its object.
    Vec3 NextPosition() const { return IsRunning() ? nextPosition : Object().Position(); }
    /// Slides the agent towards that place as far as the mesh allows.
    void SetNextPosition(const Vec3& position);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> destination;
    Vec3 nextPosition = kZero;
    int slot = -1;  ///< In the crowd, while it is on the mesh.
};

/// Something round that agents steer clear of, wherever its object goes.
class NavMeshObstacle : public Component {
public:
    float radius = 0.5f;  ///< Metres.

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    int slot = -1;  ///< In the crowd, while it is on the mesh.
};

}  // namespace halvex
