/*
 * Records the world poses of a rag doll's parts, then restores them and stops its bodies. Both
 * passes go through `VisitParts`, whose fixed order ties each part to its entry in the pose lists,
 * so `Initialize` has to come before `ResetRagDoll`.
 */
#include "pedestrians/pedestrian_rag_doll.h"

#include "engine/physics/physics.h"

namespace halvex::Tarnel::PedestrianSystem {

template <class Visitor>
void PedestrianRagDoll::VisitParts(Visitor visitor) const {
    for (const Ref<Rigidbody>& body : _rigidbodies) visitor(body->Object());
    for (const Ref<Collider>& collider : _colliders) {
        // A collider beside a body was already visited with it: three bodies and five colliders,
        // three of them beside the bodies, make five parts.
        if (!collider->GetComponent<Rigidbody>()) visitor(collider->Object());
    }
}

PedestrianRagDoll& PedestrianRagDoll::Initialize() {
    _initialPosition = Object().Position();
    _initialRotation = Object().Rotation();
    _rigidbodies = Object().GetComponentsInChildren<Rigidbody>();
    _colliders = Object().GetComponentsInChildren<Collider>();
    VisitParts([this](const SceneObject& part) {
        _initialPositions.push_back(part.Position());
        _initialRotations.push_back(part.Rotation());
    });

    // Every pedestrian holds these for good.
    _rigidbodies.shrink_to_fit();
    _colliders.shrink_to_fit();
    _initialPositions.shrink_to_fit();
    _initialRotations.shrink_to_fit();
    return *this;
}

void PedestrianRagDoll::ResetRagDoll() {
    // The root goes first, because moving it carries its children along and would spoil poses
    // already restored.
    Object().SetPose({_initialPosition, _initialRotation});
    std::size_t entry = 0;
    VisitParts([&](SceneObject& part) {
        part.SetPose({_initialPositions[entry], _initialRotations[entry]});
        ++entry;
    });
    for (const Ref<Rigidbody>& body : _rigidbodies) {
        // Otherwise the motion of the last fall would carry over into the next.
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
}

Vec3 PedestrianRagDoll::GetPosition() const {
    return (_rigidbodies.empty() ? Object() : _rigidbodies.front()->Object()).Position();
}

}  // namespace halvex::Tarnel::PedestrianSystem
