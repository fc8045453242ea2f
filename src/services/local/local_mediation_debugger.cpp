/*
 * Draws a card with the state of the mediation and of each format. `ShowDebugger` builds it with
 * empty labels, and `UpdateDebugger` finds those labels by name and rewrites them, at once and
 * then in each `Update` of the mediation while `debugger` is set.
 */
#include <fmt/core.h>

#include "services/local/local_mediation.h"
#include "services/local/system_sheet.h"

namespace halvex {
namespace {

// The five rows start at 140, 200, 260, 320 and 380. The last is 52 high and ends at 432, inside
// the card's 460.
constexpr float kFirstRow = 140;
constexpr float kRowPitch = 60;

// Building and updating both take the name from here, so that `Find` meets the label that was
// made.
std::string StateLabelName(AdFormat format) {
    return fmt::format("State-{}", NameOf(format));
}

}  // namespace

void LocalMediation::ShowDebugger() {
    if (debugger) return;
    debugger = sheet::CreateScreen("MediationDebugger", sheet::kFullScreenOrder);
    SceneObject& scrim = ui::AddPanel(*debugger, "Scrim", ui::Fill(), sheet::kScrim);
    SceneObject& card = ui::AddBox(scrim, "Card", ui::At(ui::kCentre, {0, 0}, {820, 460}), sheet::kPaper).Object();
    ui::AddText(card, "Title", ui::Row(26, 48, 32), "Mediation debugger", sheet::kTitle);
    ui::AddText(card, "State-sdk", ui::Row(80, 36, 32), "", sheet::kBody);

    float top = kFirstRow;
    for (const AdFormat format : kAdFormats) {
        const ImageStyle well{.color = sheet::kInk.WithAlpha(0.06f), .cornerRadius = 10};
        SceneObject& row = ui::AddBox(card, "Row", ui::Row(top, kRowPitch - 8, 24), well).Object();
        ui::AddText(row, "Format", ui::At(ui::kLeft, {16, 0}, {160, 40}), std::string(NameOf(format)), sheet::kTitle);
        ui::AddText(row, StateLabelName(format), ui::Inset(190, 0, 16, 0), "", sheet::kBody);
        top += kRowPitch;
    }
    // `Dismiss` clears `debugger`, which stops the updates and lets the card be opened again.
    sheet::AddClose(card).onClick.Subscribe(this, [this] { sheet::Dismiss(debugger); });
    UpdateDebugger();
}

void LocalMediation::UpdateDebugger() {
    const auto yesNo = [](bool value) { return value ? "yes" : "no"; };
    debugger->Find("State-sdk")->GetComponent<Text>()->text =
        fmt::format("Initialised: {}     Consent: {}     Do not sell: {}     Online: {}", yesNo(backend.servesAds),
                    yesNo(hasUserConsent), yesNo(doNotSell), yesNo(LocalBackend::IsOnline()));
    for (const AdFormat format : kAdFormats) {
        const Slot& slot = SlotOf(format);
        debugger->Find(StateLabelName(format))->GetComponent<Text>()->text =
            slot.unit.empty()
                ? "not set up"
                : fmt::format("{}  ·  shown {}  ·  unit {}", DescribeState(format), slot.impressions, slot.unit);
    }
}

std::string LocalMediation::DescribeState(AdFormat format) const {
    const Slot& slot = SlotOf(format);
    // The order of the tests matters. A drawn banner has `refreshAt` set to its next refresh, so
    // testing that first would call it loading.
    if (slot.screen) return "showing";
    if (slot.loadsUnderWay > 0 || slot.refreshAt) return "loading";
    if (slot.lastError) return fmt::format("failed: {}", NameOf(*slot.lastError));
    if (IsView(format)) return "hidden";
    return slot.ad ? "ready" : "not loaded";
}

}  // namespace halvex
