#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Metres, degrees and seconds. x is right, y up and z forward; a positive yaw turns +z towards +x and a positive pitch
// turns +z towards -y. glm leaves its types uninitialised, so give every field a value.
namespace halvex {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 57.29578f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kUnturned{1, 0, 0, 0};

/// A position and a rotation.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kUnturned;
};

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// The fraction is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}
/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float fraction) {
    const float t = Clamp01(fraction);
    return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}
/// The fraction of a gap that closes in `seconds` at `rate` per second, the same at every frame rate.
inline float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}
/// The shortest turn from one angle to the other, from -180 to 180.
float DeltaAngle(float from, float to);

/// How far `QuickAtan2` may be from the true angle, in radians.
inline constexpr float kQuickAtanError = 2e-5f;
/// The angle of (x, y) from the x axis, as `std::atan2(y, x)` gives it but a few times cheaper, for tests and headings
/// that can allow for `kQuickAtanError`. Where the true angle is ±180 it may give either.
inline float QuickAtan2(float y, float x) {
    const float across = std::abs(x);
    const float up = std::abs(y);
    const float most = across > up ? across : up;
    if (most == 0) return std::isnan(x) ? x : 0;
    const float ratio = (across > up ? up : across) / most;
    const float square = ratio * ratio;
    float angle =
        ratio *
        (0.9998660f + square * (-0.3302995f + square * (0.1801410f + square * (-0.0851330f + square * 0.0208351f))));
    if (up > across) angle = kPi / 2 - angle;
    if (x < 0) angle = kPi - angle;
    return y < 0 ? -angle : angle;
}

inline float Length(const Vec3& v) {
    return glm::length(v);
}
inline float SquaredLength(const Vec3& v) {
    return glm::dot(v, v);
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
/// The vector without its height.
constexpr Vec3 Flat(const Vec3& v) {
    return {v.x, 0, v.z};
}
/// Zero for a vector too short to have a direction.
inline Vec3 Normalized(const Vec3& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : kZero;
}
inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(const Quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
Vec3 ClampLength(const Vec3& v, float maxLength);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// The point of the triangle a, b, c nearest to `point`.
Vec3 ClosestOnTriangle(const Vec3& point, const Vec3& a, const Vec3& b, const Vec3& c);
/// A critically damped spring that reaches `to` in about `smoothTime`; `velocity` is its state.
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float seconds);

/// From 0 to 180, and 0 when either vector has no length.
float Angle(const Vec3& a, const Vec3& b);
/// `Angle`, negative when the turn from a to b goes against `axis`.
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis = kUp);
/// The yaw that faces along a direction, from -180 to 180.
float YawOf(const Vec3& direction);

Quat AngleAxis(float degrees, const Vec3& axis);
Quat Yaw(float degrees);
/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// The inverse of `Euler`, each angle from 0 to 360.
Vec3 EulerAnglesOf(const Quat& rotation);
/// Points +z along `forward`; unturned when that has no length.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Takes the shortest way; the fraction is clamped.
Quat Slerp(const Quat& from, const Quat& to, float fraction);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

/// Smooth two-dimensional noise, from about 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace halvex
