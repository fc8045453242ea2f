/*
 * Builds the cheat screen: a list of codes with an ad below it, and a phone to dial them on.
 * AddCheatScreen makes the canvas, stores it in the controller and puts the MobilePhone on it,
 * then the helpers fill the two halves. The list and the phone are both given CheatCodes(), so
 * what is shown and what can be dialled agree. Keys act on the phone, while the buttons that leave
 * the screen hide the canvas and then tell the controller. The ad is a board in the world that is
 * moved every frame to cover its slot.
 */
#include "content/layers.h"
#include "content/models/vehicles/vehicles.h"
#include "content/screens/hud/hud_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "gameplay/cheats/cheats_panel.h"
#include "gameplay/cheats/mobile_phone.h"
#include "gameplay/cheats/phone_in_hand.h"
#include "gameplay/weapons/weapon_selection.h"
#include "services/native_ad_holder.h"

namespace halvex::hud {
namespace {

// The list ends at 32 + 440 = 472 and the ad, 108 high, starts at 590 - 108 = 482, which leaves 10
// between them.
constexpr float kHeight = 590;  ///< Of the phone, and of the list with the ad below it.
constexpr ImageStyle kKeyFace = theme::Raised(palette::kAsphalt, 18);

/// Holds a board of the world just in front of the camera, where it fills its element's place on the screen.
class BoardInView : public Component {
public:
    // At that height, its scale is simply the wanted height in metres.
    Ref<SceneObject> face;  ///< Its picture is one metre high.

private:
    // Without this reset on each opening, the condition left by the last fetch would still stand.
    void OnEnable() override { GetComponent<NativeAdHolder>()->ResetTriggerByColliderAdFetchCondition(); }
    // Done late in the frame, so that the board follows the pose which the camera has by then.
    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        // Just beyond the near plane: any nearer and the board would be clipped, much farther and
        // the world could come between.
        const float distance = camera->nearClip * 1.2f;
        // The view is 2 * distance * half extent across, shared out over the screen's units. With
        // a near plane of 0.1, a half extent of 0.5 and a screen 720 units high, the view is 0.12
        // m high at 0.12 m, and a slot of 108 units becomes 0.018 m.
        const Vec2 metresPerUnit = 2 * distance * camera->HalfExtent() / Ui::Screen().Size();
        const Rect slot = Ui::RectOf(Object());
        const Vec2 offset = (slot.Centre() - Ui::Screen().Centre()) * metresPerUnit;
        // With the camera's pose on the parent, the face can be placed by a plain offset in the
        // camera's own axes.
        Object().SetPose(camera->Object().WorldPose());
        // Screen y runs down and the camera's y runs up, hence the minus. The half turn brings the
        // picture round to face the camera.
        face->SetLocalPose({{offset.x, -offset.y, distance}, Yaw(180)});
        // One factor for all axes keeps the picture's proportions; the height decides it.
        face->SetLocalScale(Vec3(slot.Size().y * metresPerUnit.y));
    }
};

SceneObject& AddNativeAd(SceneObject& parent) {
    constexpr Vec2 kSize{324, 108};
    SceneObject& slot = ui::AddGroup(parent, "CheatPanelAd", ui::At(ui::kBottomLeft, {148, 0}, kSize));
    auto& holder = slot.AddComponent<NativeAdHolder>();
    holder.face = slot.AddChild("Face");
    // Gives 3 by 1, the slot's proportions at the height of one metre that BoardInView counts on.
    holder.size = kSize / kSize.y;
    // Its zone goes with the camera and takes in the player, so each opening fetches an ad.
    slot.layer = layers::kZone;
    // A trigger reports the player without pushing anything, which matters for a box this large
    // around the camera.
    slot.AddComponent<Collider>(BoxShape{Vec3(30)}).isTrigger = true;
    slot.AddComponent<BoardInView>().face = holder.face;
    return slot;
}

SceneObject& AddCodeRow(SceneObject& card, int index, const Place& place) {
    // The index goes into the names of the row and its parts, so they can be told apart. Both
    // texts start blank, and the row is handed to the CheatsPanel through its cheatBars.
    SceneObject& row = ui::AddBox(card, "CheatBar" + std::to_string(index), place, theme::kWell).Object();
    ui::AddText(row, "CheatName" + std::to_string(index), {{0, 0}, {0.5f, 1}, {16, 0}, {-4, 0}}, "",
                {.size = 19, .color = theme::kText, .alignment = ui::kLeft});
    Text& code = ui::AddText(row, "CheatCode" + std::to_string(index), {{0.5f, 0}, {1, 1}}, "",
                             {.size = 24, .color = theme::kAccent, .alignment = ui::kLeft, .spacing = 2});
    // The lock is the reveal button, so a revealed code offers no further ad.
    Button& lock = widgets::WithClick(ui::AddButton(code.Object(), "Reveal" + std::to_string(index), ui::Fill()));
    widgets::AddAdBadge(lock.Object(), ui::At(ui::kRight, {-10, 0}, {52, 24}));
    return row;
}

void AddCodeList(SceneObject& parent, GameController& controller) {
    SceneObject& card = ui::AddPanel(parent, "CheatList", ui::At(ui::kTopLeft, {0, 32}, {620, 440}), theme::kCard);
    ui::AddText(card, "Title", ui::Row(20, 46, 30), "CHEAT CODES", theme::Aligned(theme::kHeading, ui::kLeft));
    ui::AddText(card, "Advice", ui::Row(66, 28, 30), "Dial a code and the vehicle is delivered.",
                theme::Aligned(theme::kBody, ui::kLeft));
    // Bound to another controller method than the phone's own leave key, though both hide the same
    // panel.
    widgets::AddCloseButton(card, "CheatsClose")
        .Hides(controller.cheatPanel)
        .Bind(&controller, &GameController::OnCheatPanelClose);

    auto& list = card.AddComponent<CheatsPanel>();
    list.vehicleDictionary = CheatCodes();
    list.lockedCheats = LockedCheatCodes();
    SceneObject& grid = ui::AddGroup(card, "Codes", ui::Inset(22, 102, 22, 18));
    const auto count = static_cast<int>(list.vehicleDictionary.size());
    // Two columns, with the rows rounded up: 7 codes need (7 + 1) / 2 = 4. With no codes there
    // would be 0 rows, but then the loop never divides by them.
    const Vec2 cells(2, (count + 1) / 2);
    for (int index = 0; index < count; ++index) {
        // Fills row by row. Of 7 codes, index 5 falls in column 1 and row 2, so its anchors run
        // from (0.5, 0.5) to (1, 0.75). The margin of 4 on each side leaves 8 between neighbours.
        const Vec2 cell(index % 2, index / 2);
        list.cheatBars.emplace_back(AddCodeRow(grid, index, {cell / cells, (cell + 1.0f) / cells, {4, 4}, {-4, -4}}));
    }
}

void AddDisplay(SceneObject& body, MobilePhone& phone) {
    SceneObject& glass = ui::AddBox(body, "Display", ui::Row(44, 130, 22),
                                    {.color = palette::kNavy.Shaded(0.7f),
                                     .fadeTo = palette::kInk.Shaded(0.6f),
                                     .cornerRadius = 16,
                                     .rim = theme::kCard.rim})
                             .Object();
    const TextStyle caption{.size = 13, .color = palette::kSky, .spacing = 3};

    // The dial and call screens share the same glass, so one has to be hidden while the other
    // shows.
    phone.dailScreen = ui::AddGroup(glass, "DialScreen");
    ui::AddText(*phone.dailScreen, "Caption", ui::Row(14, 20), "HALVEX MOBILE", caption);
    phone.inputField = ui::AddGroup(*phone.dailScreen, "Dialled", ui::Inset(14, 40, 14, 16)).AddComponent<TextInput>();
    phone.inputField->style = {.size = 42, .color = theme::kText, .font = Font::Regular};
    phone.inputField->placeholder = "Dial a code";

    phone.callScreen = ui::AddGroup(glass, "CallScreen");
    ui::AddIcon(*phone.callScreen, "Icon", ui::Row(20, 40), icons::kHandset, palette::kSky);
    phone.statusText = ui::AddText(*phone.callScreen, "CallStatus", ui::Row(70, 40, 14), "", {.size = 27});
    // The phone opens ready to dial.
    phone.callScreen->SetActive(false);
}

Place KeyPlace(int column, int row) {
    // Columns 0 to 2 lie at -96, 0 and 96 from the middle. Row 3, the last, starts at 192 + 3 * 74
    // = 414 and ends at 478, clear of the call button at 494.
    return ui::At(ui::kTop, {96.0f * static_cast<float>(column - 1), 192 + 74.0f * static_cast<float>(row)}, {86, 64});
}

/// A key that brings the dialled digits back on the display.
Button& AddKey(SceneObject& body, MobilePhone& phone, std::string name, const Place& place, Key shortcut) {
    Button& key = ui::AddButton(body, std::move(name), place, kKeyFace);
    key.shortcut = shortcut;
    // These two actions are bound for any key; callers chain their own after them on the button
    // that is returned.
    return key.Bind([] { Audio::Play(&sounds::kPhoneKey); })
        .Bind(&phone, &MobilePhone::ActiveGameObejct, phone.dailScreen);
}

void AddKeypad(SceneObject& body, MobilePhone& phone, GameController& controller) {
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string label = std::to_string(digit);
        // Digits 1 to 9 fill three rows of three: 6 gives column 5 % 3 = 2 and row 5 / 3 = 1. Zero
        // would not fit that sum, so it is placed by hand below the 8.
        const Place place = digit == 0 ? KeyPlace(1, 3) : KeyPlace((digit - 1) % 3, (digit - 1) / 3);
        Button& key =
            AddKey(body, phone, "Digit" + label, place, DigitKey(digit)).Bind(&phone, &MobilePhone::DigitPress, label);
        ui::AddText(key.Object(), "Label", ui::Fill(), label, {.size = 30, .color = theme::kText});
    }
    Button& erase =
        AddKey(body, phone, "ClearDigit", KeyPlace(2, 3), Key::Backspace).Bind(&phone, &MobilePhone::ClearDigit);
    widgets::AddFaceIcon(erase.Object(), icons::kBackspace);

    // Left of the zero, with the erase key on its right. It is no AddKey, since it closes the
    // screen and has no use for the display.
    widgets::AddIconButton(body, "PhoneLeave", KeyPlace(0, 3), icons::kBack, theme::Raised(palette::kRed, 18))
        .Hides(controller.cheatPanel)
        .Bind(&controller, &GameController::OnMobileLeave);

    Button& call = ui::AddButton(body, "Call", ui::At(ui::kTop, {0, 494}, {278, 68}), theme::Raised(palette::kLeaf));
    // Bind returns the button, so the shortcut at the end of the chain is set on the call button
    // itself.
    call.Bind([] { Audio::Play(&sounds::kPhoneCall); }).Bind(&phone, &MobilePhone::Call).shortcut = Key::Enter;
    widgets::AddFaceIcon(call.Object(), icons::kHandset);
    widgets::AddKeyHint(call.Object(), "Enter");
}

void AddHandset(SceneObject& parent, MobilePhone& phone, GameController& controller) {
    SceneObject& body = ui::AddPanel(parent, "Phone", ui::At(ui::kRight, {0, 0}, {326, kHeight}),
                                     {.color = palette::kCharcoal,
                                      .fadeTo = palette::kInk,
                                      .cornerRadius = 44,
                                      .rim = palette::kSteel,
                                      .shadow = theme::kShadow});
    ui::AddBox(body, "Earpiece", ui::At(ui::kTop, {0, 20}, {64, 7}),
               {.color = palette::kInk, .cornerRadius = kFullyRound});
    // The display comes first: it sets phone.dailScreen, which AddKey hands to the bindings of the
    // keys.
    AddDisplay(body, phone);
    AddKeypad(body, phone, controller);
}

}  // namespace

void AddCheatScreen(GameController& controller, const PlayerRig& player, WeaponSelection& weapons) {
    SceneObject& screen = ui::CreateCanvas("CheatPanel", theme::kMenuOrder);
    // Set before the list and the keypad are built, because their closing buttons take
    // controller.cheatPanel as the thing to hide.
    controller.cheatPanel = screen;

    // The phone's object is the whole screen, so that a delivery puts away the list too.
    auto& phone = screen.AddComponent<MobilePhone>();
    // Taken over as it is now, so the weapon selection must have its player control by this point.
    phone.playerControlls = weapons.playerControl;
    phone.vehicleDictionary = CheatCodes();
    phone.spawnPointsParent = AddPhoneSpawnPoints(*player.object, screen);
    auto& inHand = screen.AddComponent<PhoneInHand>();
    inHand.phone = phone;
    inHand.weapons = weapons;

    // The list's 620 and the phone's 326 leave a gap of 44 in the 990.
    SceneObject& both = ui::AddGroup(screen, "ListAndPhone", ui::At(ui::kCentre, {40, -10}, {990, kHeight}));
    AddCodeList(both, controller);
    AddHandset(both, phone, controller);
    controller.cheatPanelImmersive = AddNativeAd(both);
    widgets::PopIn(both);
    // Hidden once everything is in place; the controller has the screen in cheatPanel to show it
    // again.
    screen.SetActive(false);
}

}  // namespace halvex::hud
