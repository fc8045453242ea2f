/*
 * Refreshes four HUD readouts by polling the game in each update. The hit marker differs a little:
 * the shooter's `onHit` lights it and the update only fades it. Fades and the health trail run on
 * unscaled time, so slowing or stopping the game clock does not hold them up. A missing vehicle
 * reads as standing still, or as no warning.
 */
#include "content/screens/hud/gauges.h"

#include "content/palette.h"
#include "engine/physics/rigidbody.h"
#include "kits/character/shooter_manager.h"
#include "kits/character/shooter_weapon.h"
#include "kits/combat/health_controller.h"
#include "kits/helicopter/helicopter_controller.h"

namespace halvex {
namespace {

// Per second.
constexpr float kTrailSpeed = 0.4f;
constexpr float kFlashFade = 2;
constexpr float kHitMarkerFade = 4;

constexpr float kKilometresAnHour = 3.6f;  ///< For each metre a second.

void Fade(Element& element, float rate) {
    element.opacity = MoveTowards(element.opacity, 0, rate * Time::UnscaledDelta());
}

}  // namespace

void HealthGauge::OnUpdate() {
    if (!health) return;
    const float fraction = Clamp01(health->Fraction());
    Fade(*flash, kFlashFade);
    // Must come before the new value is stored, as the bar still holds the last one, and after the
    // fade, so that a fresh blow starts at full strength.
    if (fraction < bar->fillAmount) flash->opacity = 1;
    bar->fillAmount = fraction;
    bar->style.color = fraction > 0.6f ? palette::kGrass : (fraction > 0.3f ? palette::kYellow : palette::kRed);
    // A drop from 1 to 0.6 takes a second to run out; healing lifts the trail at once.
    trail->fillAmount = std::max(fraction, trail->fillAmount - kTrailSpeed * Time::UnscaledDelta());
}

void WeaponGauge::OnCreate() {
    shooter->onHit.Subscribe(this, [this] { hitMarker->opacity = 1; });
}

void WeaponGauge::OnUpdate() {
    if (!shooter) return;
    const Ref<ShooterWeapon> held = shooter->RightWeapon();
    // The fists' picture stands unless a later element matches, so empty hands and an unlisted
    // weapon both show it.
    picture->sprite = pictures.front();
    for (std::size_t i = 1; held && i < weapons.size(); ++i) {
        if (weapons[i] == held) picture->sprite = pictures[i];
    }
    scope->SetActive(shooter->IsScoped());
    crosshair->SetActive(held && !shooter->IsScoped());
    Fade(*hitMarker, kHitMarkerFade);
}

void Speedometer::OnUpdate() {
    const Ref<SceneObject> driven = vehicle();
    const Ref<Rigidbody> body = driven ? driven->GetComponentInParents<Rigidbody>() : nullptr;
    // 25 metres a second reads 90 and fills half of a scale of 180.
    const float speed = body ? Length(body->Velocity()) * kKilometresAnHour : 0;
    reading->text = std::to_string(std::lround(speed));
    bar->fillAmount = Clamp01(speed / fullScale);
}

void EdgeWarning::OnUpdate() {
    const Ref<SceneObject> flown = vehicle();
    const Ref<HelicopterController> helicopter = flown ? flown->GetComponent<HelicopterController>() : nullptr;
    const bool near = helicopter && helicopter->IsNearEdge();
    if (sign->IsActive() != near) sign->SetActive(near);
}

}  // namespace halvex
