/*
 * Builds the screen for a player on foot around a `WeaponSelection`, which the builders share:
 * they read the player's weapons and the panels from it and leave their icons, menu and toggle in
 * it. The canvas holds the reticle, the group of touch controls and the weapon wheel. Opening the
 * wheel hides the controls, and its close button brings them back. One table describes the
 * weapons, and its index serves the wheel, the pictures and the selection alike.
 */
#include "content/screens/hud/gauges.h"
#include "content/screens/hud/hud_parts.h"
#include "engine/animation/animator.h"
#include "gameplay/weapons/my_toggle.h"
#include "gameplay/weapons/weapon_selection.h"
#include "kits/character/character_controls.h"
#include "kits/character/combat_input.h"
#include "kits/character/shooter_manager.h"

namespace halvex::hud {
namespace {

// One weapon's place in the wheel. `adIcon` points to the `WeaponSelection` field that receives
// the slot's ad badge; null means that the slot has none.
struct WheelSlot {
    const char* label;
    const Sprite* picture;
    Ref<SceneObject> WeaponSelection::*adIcon = nullptr;
};

// The order matters: an index is passed to `SelectWeapon`, has to match the same element of the
// player's weapons, and is hinted as the key one higher, so the sniper at 3 shows "4". Pictures
// are held by address, because the addresses are constants even though the sprites are built at
// run time.
constexpr WheelSlot kWheelSlots[] = {
    {"FISTS", &icons::kFist},
    {"HAND GUN", &icons::kPistol},
    {"AK47", &icons::kRifle, &WeaponSelection::ak47ADIcon},
    {"SNIPER", &icons::kSniper, &WeaponSelection::sinperADIcon},
    {"ROCKET", &icons::kLauncher, &WeaponSelection::rocketADIcon},
};

// Darkens everything but a round opening. Four strips anchored to the screen's edges fill what
// lies beyond a square of 720 at the centre, however wide the screen is, and the lens icon masks
// the corners of that square.
SceneObject& AddScope(SceneObject& screen) {
    constexpr float kRadius = 360;
    constexpr Color kTube = palette::kInk.Shaded(0.3f);
    SceneObject& scope = ui::AddGroup(screen, "Scope");
    // Ends 358 left of the centre, while the lens begins at 360: the overlap of 2 keeps a bright
    // seam from opening between them. The other three strips do the same.
    ui::AddBox(scope, "Left", {{0, 0}, {0.5f, 1}, {0, 0}, {2 - kRadius, 0}}, {.color = kTube});
    ui::AddBox(scope, "Right", {{0.5f, 0}, {1, 1}, {kRadius - 2, 0}, {0, 0}}, {.color = kTube});
    ui::AddBox(scope, "Top", {{0, 0}, {1, 0.5f}, {0, 0}, {0, 2 - kRadius}}, {.color = kTube});
    ui::AddBox(scope, "Bottom", {{0, 0.5f}, {1, 1}, {0, kRadius - 2}, {0, 0}}, {.color = kTube});
    SceneObject& lens =
        ui::AddIcon(scope, "Lens", ui::At(ui::kCentre, {0, 0}, Vec2(2 * kRadius)), icons::kScopeMask, kTube).Object();
    for (const Vec2 along : {Vec2(1, 0), Vec2(0, 1)}) {
        // Swaps the axes: (1, 0) gives (0, 1), so the hair is 720 by 2 the first time round and 2
        // by 720 the second.
        const Vec2 across = 1.0f - along;
        ui::AddBox(lens, "Hair", ui::At(ui::kCentre, {0, 0}, along * 2.0f * kRadius + across * 2.0f), {.color = kTube});
        // There is no tick at 0, where the hairs cross and the dot lies. Each tick is 2 along its
        // hair and 14 across it.
        for (const float offset : {-150.0f, -100.0f, -50.0f, 50.0f, 100.0f, 150.0f}) {
            ui::AddBox(lens, "Tick", ui::Around(ui::kCentre, along * offset, along * 2.0f + across * 14.0f),
                       {.color = kTube});
        }
    }
    ui::AddBox(lens, "Dot", ui::At(ui::kCentre, {0, 0}, {6, 6}), {.color = palette::kRed, .cornerRadius = kFullyRound});
    return scope;
}

// Needs `weaponHandler` and `shooterWeapons` filled in beforehand, because it takes them over here
// and does not look again. The gauge comes back without its `picture`, which the caller sets once
// the weapons button exists.
WeaponGauge& AddReticle(SceneObject& screen, const WeaponSelection& weapons) {
    auto& gauge = screen.AddComponent<WeaponGauge>();
    gauge.shooter = weapons.weaponHandler;
    gauge.weapons = weapons.shooterWeapons;
    // The gauge looks pictures up by weapon index, so this table may not be shorter than the
    // player's list of weapons.
    for (const WheelSlot& slot : kWheelSlots) gauge.pictures.push_back(*slot.picture);

    // A dark cross with thicker strokes lies under the plain one as its outline, so that the
    // crosshair stands out on bright and dark ground alike.
    gauge.crosshair =
        ui::AddIcon(screen, "Crosshair", ui::At(ui::kCentre, {0, 0}, {52, 52}), icons::kCrosshairEdge, palette::kInk)
            .Object();
    ui::AddIcon(*gauge.crosshair, "Hairs", ui::Fill(), icons::kCrosshair);
    gauge.crosshair->SetActive(false);
    gauge.scope = AddScope(screen);
    gauge.scope->SetActive(false);
    gauge.hitMarker =
        ui::AddIcon(screen, "HitMarker", ui::At(ui::kCentre, {0, 0}, {56, 56}), icons::kHitMarker, palette::kRed)
            .GetComponent<Element>();
    gauge.hitMarker->opacity = 0;
    return gauge;
}

void AddWheelSlot(SceneObject& wheel, int index, WeaponSelection& weapons) {
    const WheelSlot& slot = kWheelSlots[index];
    // Five slots lie 72 degrees apart, clockwise from the top, as y runs downwards: index 0 sits
    // at (0, -160) and index 1 at about (152, -49). Neighbouring middles are about 188 apart, so
    // buttons of 156 leave 32 between them; a sixth slot would cut that to 4.
    const float angle = 2 * kPi * static_cast<float>(index) / std::size(kWheelSlots);
    const Place place = ui::Around(ui::kCentre, 160.0f * Vec2(std::sin(angle), -std::cos(angle)), {156, 156});
    Button& button = ui::AddButton(wheel, "Weapon" + std::to_string(index), place, theme::Raised(palette::kNavy));
    widgets::WithClick(button).Bind([&weapons, index] { weapons.SelectWeapon(index); });

    SceneObject& object = button.Object();
    // The badge also decides the size: the slots that have one hold the long guns, whose pictures
    // are drawn larger.
    const float side = slot.adIcon ? 112 : 72;
    ui::AddIcon(object, "Picture", ui::Around(ui::kCentre, {0, -14}, {side, side}), *slot.picture, theme::kText);
    ui::AddText(object, "Label", ui::Row(106, 24), slot.label, {.size = 17, .color = theme::kAccent});
    widgets::AddKeyHint(object, std::to_string(index + 1));
    // `.` binds tighter than `.*`, so this writes to whichever field of `weapons` the slot's
    // pointer names.
    if (slot.adIcon) weapons.*slot.adIcon = widgets::AddAdBadge(object, ui::Around(ui::kTop, {0, 4}, {52, 24}));
}

// `playerControl` has to be set before this, since the close button is told here what to show.
// `circleMenu` is set at the end for the button that opens the wheel.
void AddWeaponWheel(SceneObject& screen, WeaponSelection& weapons) {
    SceneObject& menu = ui::AddPanel(screen, "WeaponWheel", ui::Fill(), {.color = palette::kInk.WithAlpha(0.35f)});
    ImageStyle plate = theme::kGlass;
    plate.color.a = 0.7f;
    SceneObject& wheel = ui::AddBox(menu, "Plate", ui::At(ui::kCentre, {0, -14}, {520, 520}), plate).Object();
    for (int index = 0; index < std::ssize(kWheelSlots); ++index) AddWheelSlot(wheel, index, weapons);
    Button& close = widgets::AddIconButton(wheel, "WeaponsClose", ui::At(ui::kCentre, {0, 0}, {76, 76}), icons::kClose);
    close.Hides(menu).Shows(weapons.playerControl).shortcut = Key::Escape;
    // Only the plate pops in; the dimmed menu around it is what gets switched on and off.
    widgets::PopIn(wheel);
    menu.SetActive(false);
    weapons.circleMenu = menu;
}

// A click flips the toggle, and the toggle's events do the rest: the combat input and the colour
// of the face hang on the same pair, so they change together. The button starts hidden.
void AddAimButton(SceneObject& controls, WeaponSelection& weapons, Ref<CombatInput> combat) {
    Button& button = AddActionButton(controls, "Aim", UnderRightThumb(92, 268, 88), icons::kSight, "Q", Key::Q);
    auto& toggle = button.Object().AddComponent<MyToggle>();
    widgets::WithClick(button).Bind(&toggle, &MyToggle::ToggleInteract);
    toggle.onToggleTrue.Subscribe(combat, &CombatInput::StartAiming);
    toggle.onToggleFalse.Subscribe(combat, &CombatInput::StopAiming);
    const Ref<Image> face = button.GetComponent<Image>();
    toggle.onToggleTrue.Subscribe(face, [face] { face->style = theme::Raised(palette::kOrange); });
    toggle.onToggleFalse.Subscribe(face, [face] { face->style = theme::kGlass; });
    weapons.aimToggle = toggle;
    button.Object().SetActive(false);
}

void AddActions(SceneObject& controls, GameController& controller, WeaponSelection& weapons) {
    // The middles of jump, dash and aim lie at least 146 from this one's, while the radii add up
    // to 120 at most, so the round faces stay apart. Check both figures when moving or enlarging
    // one.
    HoldButton& fire = AddHoldButton(controls, character_controls::kFire, UnderRightThumb(116, 124, 144), icons::kFist,
                                     "F", kFireFace);
    fire.lookSensitivity = LookArea::kUsualSensitivity;
    // Relies on the face icon's object being called "Icon"; under another name the lookup would
    // have nothing to give.
    weapons.shootImage = fire.Object().Find("Icon")->GetComponent<Image>();
    weapons.handSprite = icons::kFist;
    weapons.fireSprite = icons::kBullet;

    AddHoldButton(controls, character_controls::kJump, UnderRightThumb(270, 86, 96), icons::kJump, "Space");

    Button& dash = AddActionButton(controls, "Dash", UnderRightThumb(232, 218, 88), icons::kBolt, "X", Key::X);
    dash.Bind(&weapons, &WeaponSelection::PlayDashAbility);
    SceneObject& stock = ui::AddBox(dash.Object(), "Stock", ui::Around(ui::kTopRight, {-10, 10}, {36, 30}),
                                    {.color = theme::kAccent, .cornerRadius = kFullyRound})
                             .Object();
    controller.powerUpCountText =
        ui::AddText(stock, "PowerUpCount", ui::Fill(3), "", {.size = 18, .color = palette::kInk});
}

void AddEnterButton(SceneObject& controls, GameController& controller) {
    Button& button = ui::AddButton(controls, "Enter", ui::At(ui::kRight, {-theme::kMargin, -40}, {200, 72}),
                                   theme::Raised(palette::kTeal));
    widgets::WithClick(button).Bind(&controller, &GameController::OnDoorBtnClick);
    SceneObject& object = button.Object();
    widgets::AddAdBadge(object, ui::Around(ui::kTopRight, {-40, 0}, {52, 24}));
    ui::AddIcon(object, "Icon", ui::At(ui::kLeft, {18, 0}, {42, 42}), icons::kWheel);
    ui::AddText(object, "Label", ui::Inset(62, 0, 16, 0), "ENTER", {.size = 28, .font = Font::Display});
    widgets::AddKeyHint(object, "E");
    widgets::PopIn(object);
    controller.enterBtn = object;
}

void AddCheatButton(SceneObject& controls, GameController& controller) {
    // The 124 is the weapons button's width of 104 and a gap of 20, so a change to that button has
    // to be followed here.
    Button& button = ui::AddButton(
        controls, "Cheats", ui::At(ui::kTopRight, {-theme::kMargin - 124, theme::kMargin}, {80, 80}), theme::kGlass);
    widgets::WithClick(button).Bind(&controller, &GameController::OnCheatBtnClick).shortcut = Key::P;
    widgets::AddAdBadge(button.Object(), ui::Around(ui::kTopLeft, {8, 6}, {52, 24}));
    widgets::AddFaceIcon(button.Object(), icons::kMobile);
    widgets::AddKeyHint(button.Object(), "P");
    controller.cheatBtn = button.Object();
}

/// Returns the picture of the weapon in hand.
Image& AddWeaponsButton(SceneObject& controls, const WeaponSelection& weapons) {
    Button& button = ui::AddButton(controls, "Weapons",
                                   ui::At(ui::kTopRight, {-theme::kMargin, theme::kMargin}, {104, 104}), theme::kGlass);
    // Reads `circleMenu` now, so the wheel must have been built. The wheel lies outside
    // `controls`, which this click hides along with the button itself.
    widgets::WithClick(button).Shows(weapons.circleMenu).Hides(controls);
    widgets::AddKeyHint(button.Object(), "1 - 5");
    return ui::AddIcon(button.Object(), "Picture", ui::Fill(18), icons::kFist, theme::kText);
}

/// Shown for the first moments of play.
void AddMouseHelp(SceneObject& controls) {
    constexpr float kSecondsShown = 15;
    SceneObject& plate = ui::AddBox(controls, "MouseHelp", ui::At(ui::kTopLeft, {theme::kMargin, 100}, {340, 80}),
                                    {.color = theme::kGlass.color, .cornerRadius = 14})
                             .Object();
    ui::AddText(plate, "Label", ui::Inset(14, 0, 10, 0),
                "<color=Yellow>Tab</color> or <color=Yellow>right button</color>: look with the mouse\n"
                "<color=Yellow>Left button</color>, while looking: attack\n"
                "<color=Yellow>Shift</color>: sprint",
                {.size = 16, .color = theme::kText, .font = Font::Regular, .alignment = ui::kLeft});
    widgets::ShowWithKeyboardOnly(plate);
    // Destroyed and not just hidden, so that showing the controls again cannot bring it back.
    plate.DestroyAfter(kSecondsShown);
}

}  // namespace

// The steps depend on each other: the `WeaponSelection` is filled before the reticle reads it, the
// controls are registered before the wheel's close button needs them, and the wheel is made before
// the button that opens it.
WeaponSelection& AddOnFootHud(GameController& controller, const PlayerRig& player) {
    SceneObject& screen = ui::CreateCanvas("CharacterHud", theme::kHudOrder);
    controller.characterHudCanvas = screen;
    auto& weapons = screen.AddComponent<WeaponSelection>();
    weapons.weaponHandler = player.object->GetComponent<ShooterManager>();
    weapons.animator = player.object->GetComponent<Animator>();
    weapons.dashParticle = player.dashParticle;
    weapons.shooterWeapons = player.weapons;

    WeaponGauge& gauge = AddReticle(screen, weapons);
    SceneObject& controls = ui::AddGroup(screen, "PlayerControl");
    weapons.playerControl = controls;
    AddWeaponWheel(screen, weapons);

    // Comes before the other controls, so that they lie over it and a touch on a button is not
    // taken for a look.
    ui::AddGroup(controls, "LookArea").AddComponent<LookArea>();
    AddMouseHelp(controls);
    AddStick(controls);
    AddActions(controls, controller, weapons);
    AddAimButton(controls, weapons, player.object->GetComponent<CombatInput>());
    AddEnterButton(controls, controller);
    AddCheatButton(controls, controller);
    gauge.picture = AddWeaponsButton(controls, weapons);
    return weapons;
}

}  // namespace halvex::hud
