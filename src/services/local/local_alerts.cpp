/*
 * Keeps alerts in a queue whose front is the one on the card. Show appends, and draws only if
 * nothing was showing; AnswerFirst removes the front and draws the next.
 */
#include "services/local/local_alerts.h"

#include "engine/core/log.h"
#include "services/local/system_sheet.h"

namespace halvex {

Ref<AlertPopup> LocalAlerts::Show(std::string_view title, std::string_view message) {
    Trace::Write(fmt::format("alert {}", title));
    // Waiting alerts count too. The caller gets the existing popup, and so shares its `completed`.
    for (const auto& popup : popups) {
        if (popup->title == title && popup->message == message) return popup.get();
    }
    Popup& popup = *popups.emplace_back(std::make_unique<Popup>());
    popup.title = title;
    popup.message = message;
    if (popups.size() == 1) DrawFirst();
    return popup;
}

void LocalAlerts::DrawFirst() {
    screen = sheet::CreateScreen("Alert", sheet::kAlertOrder);
    SceneObject& card = ui::AddPanel(*screen, "AlertCard", ui::At(ui::kTop, {0, 8}, {560, 82}), sheet::kPaper);
    ui::AddText(card, "AlertTitle", ui::Inset(26, 10, 126, 40), popups.front()->title, sheet::kTitle);
    ui::AddText(card, "AlertMessage", ui::Inset(26, 42, 126, 12), popups.front()->message, sheet::kBody);
    Button& ok = ui::AddTextButton(card, "AlertOk", ui::At(ui::kRight, {-14, 0}, {96, 56}), "OK",
                                   {.color = sheet::kAction, .cornerRadius = 14});
    ok.Bind(this, &LocalAlerts::AnswerFirst).shortcut = Key::Enter;
}

// The popup leaves the queue before its handlers run, so one that calls Show with the same words
// gets a new alert. `answered` keeps it alive until they are done.
void LocalAlerts::AnswerFirst() {
    sheet::Dismiss(screen);
    const std::unique_ptr<Popup> answered = std::move(popups.front());
    popups.pop_front();
    if (!popups.empty()) DrawFirst();
    answered->completed.Raise(0);
}

}  // namespace halvex
