#include "pedestrians/pedestrian_rag_doll.h"

#include "engine/physics/physics.h"

namespace halvex::Tarnel::PedestrianSystem {

PedestrianRagDoll& PedestrianRagDoll::Initialize() {
    _initialPosition = Object().Position();
    _initialRotation = Object().Rotation();
    _rigidbodies = Object().GetComponentsInChildren<Rigidbody>();
    _colliders = Object().GetComponentsInChildren<Collider>();
    _rigidbodies.shrink_to_fit();
    _colliders.shrink_to_fit();

    _initialPositions.resize(_rigidbodies.size() + _colliders.size());
    _initialRotations.resize(_initialPositions.size());
    std::size_t entry = 0;
    const auto record = [&](const SceneObject& part) {
        _initialPositions[entry] = part.Position();
        _initialRotations[entry++] = part.Rotation();
    };
    for (const Ref<Rigidbody>& body : _rigidbodies) record(body->Object());
    for (const Ref<Collider>& collider : _colliders) record(collider->Object());
    return *this;
}

void PedestrianRagDoll::ResetRagDoll() {
    Object().SetPose({_initialPosition, _initialRotation});
    std::size_t entry = 0;
    const auto restore = [&](SceneObject& part) {
        part.SetPose({_initialPositions[entry], _initialRotations[entry]});
        ++entry;
    };
    for (const Ref<Rigidbody>& body : _rigidbodies) {
        restore(body->Object());
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
    for (const Ref<Collider>& collider : _colliders) restore(collider->Object());
}

Vec3 PedestrianRagDoll::GetPosition() const {
    return (_rigidbodies.empty() ? Object() : _rigidbodies.front()->Object()).Position();
}

}  // namespace halvex::Tarnel::PedestrianSystem
