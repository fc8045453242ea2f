/*
 * Geometry on vectors, angles and quaternions, in the axes and degrees that the header sets out.
 * Angles pass through `WrapDegrees` where a range is promised, and rotations are built from half
 * angles, as quaternions need. `LookRotation` builds on `Euler`, `YawOf` and `AngleAxis`, so a
 * changed sign in one of them reaches it too. Many functions treat vectors without length or
 * direction apart, to keep NaN out of the result.
 */
#include "engine/core/math.h"

#include <stb_perlin.h>

namespace halvex {
namespace {

float WrapDegrees(float degrees) {
    // Floor rounds downwards, so negative angles land in range too: -90 becomes 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle is rounding, not a full turn.
    return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. A half turn comes out as 180, not
    // -180.
    return turn > 180 ? turn - 360 : turn;
}

Vec3 ClampLength(const Vec3& v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    // Returns `to` itself on arrival, so a caller can compare for equality.
    return Distance(from, to) <= maxStep ? to : from + ClampLength(to - from, maxStep);
}

// Finds which corner, edge or face region the point projects into, testing corners before the
// edges that meet there. `va`, `vb` and `vc` are the unscaled weights of the corners, and a weight
// of zero or less puts the point beyond the opposite edge. For corners (0,0,0), (1,0,0), (0,1,0)
// and the point (0.25,0.25,5) they are 0.5, 0.25 and 0.25, which gives (0.25,0.25,0).
Vec3 ClosestOnTriangle(const Vec3& point, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = point - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = point - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = point - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float seconds) {
    // The floor keeps a smooth time of zero from dividing by zero.
    const float stiffness = 2 / glm::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 gap = from - to;
    // This is the spring's exact solution rather than an integration step, so apart from rounding
    // two half steps end where one whole step does. The caller must hand the same `velocity` back
    // each time.
    const Vec3 drift = (velocity + gap * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (gap + drift) * decay;
}

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
    const float angle = Angle(a, b);
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

float YawOf(const Vec3& direction) {
    // x comes first because yaw is measured from +z towards +x: (1,0,0) gives 90.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    const float half = degrees * kDegToRad / 2;
    return unit == kZero ? kUnturned : Quat(std::cos(half), unit * std::sin(half));
}

Quat Yaw(float degrees) {
    const float half = degrees * kDegToRad / 2;
    return {std::cos(half), 0, std::sin(half), 0};
}

Quat Euler(const Vec3& degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    // The rightmost factor acts first, so roll is applied before pitch and pitch before yaw.
    return Yaw(degrees.y) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 EulerAnglesOf(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = Length(Flat(forward));
    // Pitch stays within a quarter turn of level, so an `Euler` pitch of 120 comes back as other
    // angles for the same rotation. After wrapping, -30 reads 330.
    const float pitch = std::atan2(-forward.y, level);
    // Facing straight up or down, yaw and roll are the same turn; it is reported as yaw.
    const bool upright = level > 1e-4f;
    const float yaw = upright ? std::atan2(forward.x, forward.z) : std::atan2(-right.z, right.x);
    // Both heights carry the same factor, the cosine of the pitch, which cancels out in the ratio.
    const float roll = upright ? std::atan2(right.y, up.y) : 0;
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kUnturned;
    const Quat level = Euler(std::atan2(-z.y, Length(Flat(z))) * kRadToDeg, YawOf(z), 0);
    // Seen from the unrolled rotation, `up` shows the missing roll in its x and y. If it lies
    // along `forward`, both vanish and no roll can be chosen.
    const Vec3 localUp = Inverse(level) * up;
    if (std::abs(localUp.x) + std::abs(localUp.y) < 1e-5f) return level;
    return level * AngleAxis(std::atan2(-localUp.x, localUp.y) * kRadToDeg, kForward);
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite vectors have no cross product to turn about, so any perpendicular axis serves.
    // `kUp` gives one unless `a` is itself nearly vertical.
    if (cosine < -0.999999f) return AngleAxis(180, glm::cross(a, std::abs(a.y) < 0.9f ? kUp : kRight));
    // Normalising halves the angle without trigonometry: for a right angle, w goes from 1 to
    // 0.707, the cosine of 45 degrees. A vector without length gives the unturned rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float PerlinNoise(float x, float y) {
    // Moves the noise from around 0 to around 0.5. Gradient noise is zero at lattice points, so
    // whole-numbered x and y always give 0.5; sample in between.
    return 0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0);
}

}  // namespace halvex
