/*
 * Measures a path of straight segments once, when the lane is built, and turns distances back into
 * positions from that. The path needs at least two points.
 */
#include "traffic/lane.h"

namespace halvex {

Lane::Lane(std::vector<Vec3> path, float speedLimit) : speedLimit(speedLimit), points(std::move(path)), distances{0} {
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    }
}

Vec3 Lane::PointAt(float distance) const {
    // With points at 0, 10 and 30 metres, 15 stops at `end` = 2 and gives a quarter of the second
    // segment.
    std::size_t end = 1;
    while (end + 1 < points.size() && distances[end] < distance) ++end;
    return Lerp(points[end - 1], points[end], (distance - distances[end - 1]) / (distances[end] - distances[end - 1]));
}

bool Lane::Crosses(const Lane& other) const {
    constexpr float kClearance = 3.2f;
    constexpr int kSamples = 16;
    // These two share their start, so the samples would touch at once.
    if (entryArm == other.entryArm) return false;
    for (int i = 0; i <= kSamples; ++i) {
        const Vec3 mine = PointAt(Length() * static_cast<float>(i) / kSamples);
        for (int j = 0; j <= kSamples; ++j) {
            if (Distance(mine, other.PointAt(other.Length() * static_cast<float>(j) / kSamples)) < kClearance)
                return true;
        }
    }
    return false;
}

}  // namespace halvex
