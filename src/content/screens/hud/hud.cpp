/*
 * Builds the screens of play while the scene is being made and leaves the parts that are switched
 * or rewritten later in the `GameController`. `AddHud` starts with a status canvas of its own for
 * health, the ad countdown, the death notice and the Back button, then adds the screens for
 * walking, driving and cheating, and the loading panel last. Health reaches its gauge by polling,
 * but death arrives as an event that swaps the notice in for the player's screens.
 */
#include "content/screens/hud/hud.h"

#include "content/screens/hud/gauges.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/title_screen.h"
#include "kits/combat/health_controller.h"

namespace halvex {
namespace {

void AddHealthGauge(SceneObject& screen, HealthController& health) {
    auto& gauge = screen.AddComponent<HealthGauge>();
    gauge.health = health;
    // Added before the frame, so that the red wash lies beneath the health bar.
    gauge.flash = ui::AddBox(screen, "HurtFlash", ui::Fill(),
                             {.color = palette::kRed.WithAlpha(0.6f), .outline = 130, .blur = 130})
                      .GetComponent<Element>();
    gauge.flash->opacity = 0;

    SceneObject& frame =
        ui::AddBox(screen, "Health", ui::At(ui::kTopLeft, {104, 36}, {260, 40}), theme::kGlass).Object();
    ui::AddIcon(frame, "Icon", ui::At(ui::kLeft, {12, 0}, {26, 26}), icons::kHeart, palette::kCoral);
    SceneObject& track = ui::AddBox(frame, "Track", ui::Inset(46, 13, 16, 13), theme::kWell).Object();
    // The trail goes in first so that the bar covers it; only the stretch between the present
    // fraction and the slower trail shows.
    gauge.trail = ui::AddBox(track, "Trail", ui::Fill(), {.color = palette::kCream, .cornerRadius = kFullyRound});
    gauge.bar = ui::AddBox(track, "HealthBar", ui::Fill(), {.color = palette::kGrass, .cornerRadius = kFullyRound});
}

void AddAdCountdown(SceneObject& screen, GameController& controller) {
    SceneObject& panel =
        ui::AddBox(screen, "AdTimerPanel", ui::At(ui::kTop, {0, 30}, {190, 52}), theme::Raised(theme::kAccent))
            .Object();
    ui::AddIcon(panel, "Icon", ui::At(ui::kLeft, {22, 0}, {30, 30}), icons::kVideo, palette::kInk);
    // The text starts empty, so the controller, which is given both text and panel, has to write
    // it before showing the panel.
    controller.adTimerText =
        ui::AddText(panel, "AdTimer", ui::Inset(56, 0, 16, 0), "", {.size = 26, .color = palette::kInk});
    controller.adTimerPanel = panel;
    widgets::PopIn(panel);
    panel.SetActive(false);
}

void AddDeathNotice(SceneObject& screen, GameController& controller, HealthController& health) {
    SceneObject& notice = ui::AddBox(screen, "DeathNotice", ui::Fill(),
                                     {.color = palette::kInk.WithAlpha(0.55f), .fadeTo = palette::kRed.WithAlpha(0.3f)})
                              .Object();
    SceneObject& words = ui::AddGroup(notice, "Words", ui::At(ui::kCentre, {0, -170}, {640, 150}));
    ui::AddText(words, "Title", ui::Row(0, 104), "KNOCKED OUT", theme::OverCity(88, Font::Display));
    ui::AddText(words, "Outlook", ui::Row(108, 32), "The city wins this round", theme::OverCity(26));
    widgets::PopIn(words);
    notice.SetActive(false);

    // The status screen is built first, so `characterHudCanvas` is not yet filled when this is
    // bound. The handler therefore keeps the controller and reads its fields at the moment of
    // death.
    health.onDead.Subscribe(&notice, [&notice, controller = Ref<GameController>(controller)] {
        notice.SetActive(true);
        controller->cheatPanel->SetActive(false);
        controller->characterHudCanvas->SetActive(false);
    });
}

/// What stays on screen whoever is in control, the way back to the menu above all.
void AddStatusHud(GameController& controller, HealthController& health) {
    // One above the order of the on-foot and vehicle canvases, so that they cannot cover it.
    SceneObject& screen = ui::CreateCanvas("StatusHud", theme::kHudOrder + 1);
    // Goes in first, so that its full-screen tint lies under the gauge, the countdown and the Back
    // button.
    AddDeathNotice(screen, controller, health);
    AddHealthGauge(screen, health);
    AddAdCountdown(screen, controller);
    widgets::AddIconButton(screen, "Back", ui::At(ui::kTopLeft, Vec2(theme::kMargin), {64, 64}), icons::kBack)
        .Bind(&controller, &GameController::MainMenu);
}

}  // namespace

// The player must carry a `HealthController`, as it is dereferenced without a test. The on-foot
// screen has to come before the cheat screen, which needs the `WeaponSelection` made there.
void AddHud(GameController& controller, const PlayerRig& player) {
    AddStatusHud(controller, *player.object->GetComponent<HealthController>());
    WeaponSelection& weapons = hud::AddOnFootHud(controller, player);
    hud::AddVehicleHuds(controller);
    hud::AddCheatScreen(controller, player, weapons);

    const LoadingScreen loading = AddLoadingScreen();
    controller.loadingPanel = loading.panel;
    controller.loadingFillBar = loading.fillBar;
}

}  // namespace halvex
