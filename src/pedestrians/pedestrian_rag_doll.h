#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halvex {
class Rigidbody;
}

namespace halvex::Tarnel::PedestrianSystem {

/// Remembers the pose that a pedestrian's rag doll was made in, so that it can be put back for the next fall.
class PedestrianRagDoll : public Component {
public:
    virtual PedestrianRagDoll& Initialize();
    virtual void ResetRagDoll();

    const std::vector<Ref<Collider>>& GetColliders() const { return _colliders; }
    /// That of its first body.
    Vec3 GetPosition() const;

private:
    /// The objects of its bodies, then those of the colliders that have an object to themselves.
    template <class Visitor>
    void VisitParts(Visitor visitor) const;

    std::vector<Ref<Rigidbody>> _rigidbodies;
    std::vector<Ref<Collider>> _colliders;
    // In world space: one for each part.
    std::vector<Vec3> _initialPositions;
    std::vector<Quat> _initialRotations;
    Vec3 _initialPosition = kZero;
    Quat _initialRotation = kUnturned;
};

}  // namespace halvex::Tarnel::PedestrianSystem
