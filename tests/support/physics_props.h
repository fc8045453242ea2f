#pragma once

#include "engine/physics/physics.h"

namespace halvex {

/// A top object with one collider.
inline Collider& AddSolid(const std::string& name, ColliderShape shape, const Pose& pose, int layer = 0) {
    SceneObject& object = SceneObject::Create(name);
    object.layer = layer;
    object.SetPose(pose);
    return object.AddComponent<Collider>(std::move(shape));
}

/// The same, with a body.
inline Rigidbody& AddBody(const std::string& name, ColliderShape shape, const Pose& pose, int layer = 0) {
    return AddSolid(name, std::move(shape), pose, layer).Object().AddComponent<Rigidbody>();
}

/// Level ground at y = 0, two kilometres across.
inline Collider& AddFlatGround(int layer = 0) {
    constexpr float kEdge = 1000;
    const TriangleList square{{{-kEdge, 0, -kEdge}, {-kEdge, 0, kEdge}, {kEdge, 0, kEdge}, {kEdge, 0, -kEdge}},
                              {0, 1, 2, 0, 2, 3}};
    return AddSolid("Ground", MeshShape(square), {}, layer);
}

/// A wedge that rises along +z from its object's origin.
inline HullShape Wedge(float width, float height, float length) {
    const float x = width / 2;
    return HullShape(
        {{-x, 0, 0}, {x, 0, 0}, {-x, 0, length}, {x, 0, length}, {-x, height, length}, {x, height, length}});
}

}  // namespace halvex
