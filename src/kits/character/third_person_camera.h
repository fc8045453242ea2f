#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "kits/combat/camera_shake.h"
#include "kits/combat/targeting.h"

namespace halvex {

struct Damage;
class MeshRenderer;
class ThirdPersonController;
class Tremor;

/// How a camera frames its character.
struct Framing {
    float fieldOfView = 58;  ///< Degrees.
    float distance = 5.2f;   ///< Metres behind the head.
    float side = 0.5f;       ///< Metres to its right.
    float height = 2;        ///< Metres above the feet.
};

/// Follows a character over its shoulder and stays out of walls. Its object carries the `Camera`.
class ThirdPersonCamera : public Component {
public:
    Ref<ThirdPersonController> target;
    LayerMask obstacles = kAllLayers;
    LayerMask vehicles;  ///< Obstacles too, except while the character is climbing into one.
    Framing framing;
    float lowestFeet = -1000;  ///< The height below which it does not follow and the lens never goes: the sea's.
    float restPitch = 6;       ///< Degrees, positive down.
    float minPitch = -55;      ///< Degrees.
    float maxPitch = 60;       ///< Degrees.
    float swingRate = 7;       ///< Degrees that it swings round for each metre that the character runs across the view.
    float swingDelay = 1.2f;   ///< Seconds after the last look or shot until it does.
    float bodyRadius = 0.3f;   ///< Metres; the character's model is hidden while the lens is within that of its feet.
    float bodyHeight = 1.8f;   ///< Metres.

    /// Turns right and down by degrees, and by fewer while it is zoomed in.
    void Look(const Vec2& degrees);
    /// Eases to a closer framing; with null, back to its own.
    void Zoom(const Framing* closer) { zoom = closer ? std::optional(*closer) : std::nullopt; }
    /// A recoil, in degrees upwards, that settles again.
    void Kick(float degrees);
    /// From 0 to 1.
    void Shake(float strength) { shake.Add(strength); }
    /// Swings a little to the side, so that the character does not hide whom it is punching.
    void Flank();
    /// Straight behind the character, at once.
    void Snap();
    /// The same, but looking along that yaw.
    void CutTo(float viewYaw);

    float ViewYaw() const { return yaw; }
    float ViewPitch() const { return pitch - kick; }
    /// Through the middle of the view, without the shaking.
    ViewRay AimRay() const { return {Object().Position(), tilt * Euler(ViewPitch(), yaw, 0) * kForward}; }

private:
    void OnCreate() override;
    void OnEnable() override { snapDue = true; }
    /// Another camera may take over, from which the character must be seen.
    void OnDisable() override { ShowCharacter(true); }
    void OnStart() override { Snap(); }
    void OnLateUpdate() override;

    void OnTremor(const Tremor& tremor);
    void OnTargetDamaged(const Damage& damage);
    void Drift(float seconds);
    void Place(float seconds);
    Framing WantedFraming() const;
    LayerMask Solids() const;
    float Radius() const;
    /// The character's feet, but never below `lowestFeet`, so that nothing starts under the sea.
    Vec3 Footing() const;
    Vec3 Head() const;
    struct Sweep {
        float distance = 0;    ///< How far the camera can go, up to the distance asked for.
        bool ceiling = false;  ///< What stopped it faces down.
        float underside = 0;   ///< The height at which it met that, if so.
    };
    Sweep Clearance(const Vec3& from, const Vec3& direction, float distance) const;
    /// From the chest out to the shoulder, and back from there along the arm.
    struct Boom {
        Vec3 pivot;
        Vec3 arm;
        Sweep out;
        Sweep room;
        bool Cramped() const { return room.distance < Length(arm) / 2; }
    };
    Boom Reach(const Quat& view, bool level, float underside) const;
    /// Where the lens would go for an arm that looks along `view`, before any easing.
    struct Shot {
        Boom boom;
        Vec3 behind;           ///< As far back along the arm as there is room.
        bool cramped = false;  ///< A wall leaves no room behind, so that it rises over the head instead...
        Vec3 high;             ///< ...to here.
        float underside = 0;   ///< Of what is overhead, if that made the arm go level.
        Vec3 Lens() const { return cramped ? high : behind; }
    };
    Shot Frame(const Quat& view) const;
    /// Turns `view` from `lens` onto the character's head and shoulders, by `turn` from 0 to 1 of the way that they
    /// stray out of the middle of it.
    Quat TurnOnto(const Vec3& lens, const Quat& view, float turn) const;
    /// Whether the point is in the view from `lens` along `view`, a little inside its edges.
    bool Shows(const Vec3& lens, const Quat& view, const Vec3& point) const;
    /// 3 for a clear view of the whole character from a fair way off with the horizon in it; 2 for one that is crowded
    /// by a wall or looks down past the horizon, as from over the head; 1 for one that is too close, tucked in under
    /// something or leaves out the feet or the head; 0 for none of the head. `arm` is the view swung round the
    /// character by `degrees`.
    int Grade(const Shot& shot, const Quat& arm, float degrees) const;
    /// Degrees that the arm swings round the character from straight behind, away from what leaves no good view.
    float ChooseSwing();
    Vec3 OverTheHead(const Vec3& pivot, const Quat& view) const;
    bool Clear(const Vec3& lens) const;
    void ShowCharacter(bool shown);

    std::optional<Framing> zoom;
    Framing current;
    Vec3 feet = kZero;  ///< The character's, smoothed.
    float yaw = 0;
    float pitch = 0;
    float kick = 0;
    CameraShake shake;
    float boom = 0;         ///< Metres behind the shoulder, as far as walls allow.
    float ceiling = 0;      ///< The height of the underside of what the arm last met overhead.
    float lift = 0;         ///< From 0 behind the shoulder to 1 over the head, when there is no room behind.
    float swing = 0;        ///< Degrees round the character that the arm has swung, easing towards...
    float swingAim = 0;     ///< ...these, the swing last chosen.
    Quat tilt{1, 0, 0, 0};  ///< Turns the view further down onto the head, when the lens is that close.
    std::vector<Ref<MeshRenderer>> hidden;  ///< The character's, while the lens is within its body.
    double lastLook = 0;
    double flankEnd = 0;
    bool snapDue = true;
    bool mourning = false;
};

}  // namespace halvex
