/*
 * Converts vectors and poses between the engine's types and Bullet's, in both directions.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

// Bullet's arithmetic has no handedness, so values pass unchanged.
namespace halvex::simulation {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    // btTransform holds a matrix, so the quaternion is worked out anew and may come back with its
    // sign flipped.
    const btQuaternion q = transform.getRotation();
    // Quat takes w first, whereas btQuaternion takes it last.
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace halvex::simulation
