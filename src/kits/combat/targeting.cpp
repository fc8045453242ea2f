#include "kits/combat/targeting.h"

#include <limits>

#include "kits/combat/hits.h"

namespace halvex {
namespace {

constexpr float kCloseRange = 3.2f;  ///< Metres within which anything ahead draws the aim, at any height.
constexpr float kCloseAngle = 50;    ///< Degrees to either side, within that range.
constexpr float kElbowRange = 1.3f;  ///< Metres within which a figure draws it from beside the shooter too.
constexpr float kElbowAngle = 130;
constexpr float kPointBlankAngle = 18;  ///< Degrees within which it even wins over what is under the crosshair.
constexpr float kPointBlankRange = 2;   ///< Metres within which it does.
constexpr float kAssistRange = 60;      ///< Metres within which figures draw the aim.

QueryFilter Filter(LayerMask layers, const SceneObject* shooter) {
    return {.layers = layers, .triggers = Triggers::Include, .ignore = shooter};
}

/// The point with the lowest score of those that it has been offered.
struct Best {
    void Offer(const Vec3& candidate, float candidateScore) {
        if (candidateScore >= score) return;
        point = candidate;
        score = candidateScore;
    }

    std::optional<Vec3> point;
    float score = std::numeric_limits<float>::infinity();
};

bool IsInSight(const Vec3& origin, const Vec3& point, const Collider& target, const TargetLayers& layers,
               const SceneObject& shooter) {
    const std::optional<RayHit> hit = TraceShot(origin, point, layers, &shooter);
    return !hit || &hit->collider->Object() == &target.Object();
}

/// Scored by its angle from straight ahead.
Best FindCloseTarget(const Sighting& sighting, const TargetLayers& layers, const SceneObject& shooter) {
    Best best;
    for (const auto& collider : Physics::OverlapSphere(sighting.origin, kCloseRange, Filter(layers.all, &shooter))) {
        if (!FeelsHits(collider->Object())) continue;
        const Vec3 point = Lerp(collider->ClosestPoint(sighting.origin), collider->WorldBounds().Centre(), 0.4f);
        const float angle = Angle(Flat(sighting.view.direction), Flat(point - shooter.Position()));
        const bool atElbow =
            layers.figures.Contains(collider->Object().layer) && Length(Flat(point - shooter.Position())) < kElbowRange;
        if (angle < (atElbow ? kElbowAngle : kCloseAngle) &&
            IsInSight(sighting.origin, point, *collider, layers, shooter)) {
            best.Offer(point, angle);
        }
    }
    return best;
}

Best FindNearCrosshair(const Sighting& sighting, LayerMask among, const TargetLayers& layers,
                       const SceneObject& shooter) {
    const ViewRay& view = sighting.view;
    const float halfWidth = 1 + kAssistRange * std::tan(sighting.assistAngle * kDegToRad);
    const Pose corridor{sighting.origin + view.direction * (kAssistRange / 2), LookRotation(view.direction)};
    Best best;
    for (const auto& collider :
         Physics::OverlapBox(corridor, {halfWidth, halfWidth, kAssistRange / 2}, Filter(among, &shooter))) {
        if (!FeelsHits(collider->Object())) continue;
        const Vec3 middle = collider->WorldBounds().Centre();
        const Vec3 abreast = view.origin + view.direction * glm::dot(middle - view.origin, view.direction);
        const Vec3 edge = collider->ClosestPoint(abreast);
        const float angle = Angle(view.direction, edge - view.origin);
        const Vec3 point{middle.x, Lerp(edge.y, middle.y, 0.5f), middle.z};
        if (angle < sighting.assistAngle && IsInSight(sighting.origin, point, *collider, layers, shooter)) {
            best.Offer(point, (angle + 1) * Distance(point, sighting.origin));
        }
    }
    return best;
}

}  // namespace

std::optional<RayHit> TraceShot(Vec3 from, const Vec3& to, const TargetLayers& layers, const SceneObject* shooter) {
    const Vec3 direction = Normalized(to - from);
    while (glm::dot(to - from, direction) > 0) {
        std::optional<RayHit> hit = Physics::Linecast(from, to, Filter(layers.all, shooter));
        if (!hit) break;
        const SceneObject& object = hit->collider->Object();
        if (layers.figures.Contains(object.layer) ? FeelsHits(object) : !hit->collider->isTrigger) return hit;
        from = hit->point + direction * 0.01f;
    }
    return {};
}

Vec3 ChooseAimPoint(const Sighting& sighting, const TargetLayers& layers, const SceneObject& shooter) {
    const Best close = FindCloseTarget(sighting, layers, shooter);
    const bool pointBlank =
        close.score < kPointBlankAngle && Length(Flat(*close.point - shooter.Position())) < kPointBlankRange;
    if (sighting.fromTheHip && pointBlank) return *close.point;

    // What lies between the camera and the shooter is not being aimed at.
    const ViewRay& view = sighting.view;
    const Vec3 start = view.origin + view.direction * glm::dot(sighting.origin - view.origin, view.direction);
    const Vec3 end = start + view.direction * sighting.range;
    const std::optional<RayHit> direct = TraceShot(start, end, layers, &shooter);
    // A little below the surface, so that the shot cannot graze past what the view only just meets.
    const Vec3 underCrosshair = direct ? direct->point - direct->normal * 0.03f : end;
    const bool felt = direct && FeelsHits(direct->collider->Object());
    if (felt && layers.figures.Contains(direct->collider->Object().layer)) return underCrosshair;

    const Best figure = FindNearCrosshair(sighting, layers.figures, layers, shooter);
    if (figure.point) return *figure.point;
    if (felt || !sighting.fromTheHip) return underCrosshair;
    if (close.point) return *close.point;

    // A quick shot that would only just miss a car or a crate hits it.
    Sighting narrowly = sighting;
    narrowly.assistAngle /= 3;
    return FindNearCrosshair(narrowly, layers.all, layers, shooter).point.value_or(underCrosshair);
}

std::optional<Vec3> ChooseBlowTarget(const Vec3& chest, const Vec3& heading, float reach, const TargetLayers& layers,
                                     const SceneObject& attacker) {
    Best best;
    for (const auto& collider : Physics::OverlapSphere(chest, reach, Filter(layers.all, &attacker))) {
        if (!FeelsHits(collider->Object())) continue;
        const Vec3 point = collider->ClosestPoint(chest);
        const float angle = Angle(heading, Flat(point - chest));
        const bool figure = layers.figures.Contains(collider->Object().layer);
        if (figure || angle < kCloseAngle)
            best.Offer(point, Length(Flat(point - chest)) + angle / 60 + (figure ? 0.0f : 1));
    }
    return best.point;
}

}  // namespace halvex
