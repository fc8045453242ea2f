/*
 * Imitates the review dialog of a store. A manager hands out shared operations and marks them done
 * later: the request after the backend's latency, the launch once the card of thanks has closed.
 * The app is paused while the card is up.
 */
#include "services/local/local_store_review.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/installation.h"
#include "services/local/system_sheet.h"

namespace halvex {
namespace {

/// Returns its close button.
Button& DrawThanks(SceneObject& screen) {
    SceneObject& scrim = ui::AddPanel(screen, "Scrim", ui::Fill(), sheet::kScrim);
    SceneObject& card = ui::AddBox(scrim, "Card", ui::At(ui::kCentre, {0, 0}, {600, 170}), sheet::kPaper).Object();
    ui::AddText(card, "ReviewTitle", ui::Inset(30, 20, 96, 90),
                fmt::format("Thank you for rating {}", Installation::kProductName), sheet::kTitle);
    ui::AddText(card, "ReviewNote", ui::Inset(30, 84, 30, 24),
                "On a phone, the store would ask for your review here.\nThis copy has no store, and sends nothing.",
                sheet::kBody);
    return sheet::AddClose(card);
}

// The backend or the card owns each answer, so a review ends even if its manager has gone.
class LocalReviewManager : public ReviewManager {
public:
    explicit LocalReviewManager(LocalBackend& backend) : backend(backend) {}

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
        const auto request = std::make_shared<ReviewOperation>();
        // The network is tested at the call, though the result is written only with the answer.
        const auto error = LocalBackend::IsOnline() ? ReviewError::None : ReviewError::StoreUnreachable;
        // The answer holds a share of the operation, so it can write to it even if the caller has
        // let go.
        backend.Answer({&backend, [request, error] { *request = {.isDone = true, .error = error}; }});
        return request;
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& /*info*/) override {
        const auto launch = std::make_shared<ReviewOperation>();
        backend.After(0, {&backend, [&backend = backend, launch] { Open(backend, launch); }});
        return launch;
    }

private:
    // Static, so that it needs nothing from the manager, which may be gone by then.
    static void Open(LocalBackend& backend, const std::shared_ptr<ReviewOperation>& launch) {
        Application::Get().Pause();
        Log::Info("Store review opened");
        const Ref<SceneObject> screen = sheet::CreateScreen("StoreReview", sheet::kFullScreenOrder);
        const auto close = [screen = screen, launch]() mutable {
            // The button and the timer hold copies of this closure but share `launch`. If the
            // player closes the card after 2 s, the timer at 4 s finds `isDone` set and stops
            // here, so `Resume` runs once for the one `Pause`.
            if (std::exchange(launch->isDone, true)) return;
            sheet::Dismiss(screen);
            Log::Info("Store review closed");
            Application::Get().Resume();
        };
        // The press only queues the closing for a later frame, so the card is not destroyed inside
        // its own button's click.
        DrawThanks(*screen).Bind([&backend, close] { backend.After(0, {&backend, close}); });
        backend.After(LocalStoreReview::kSecondsShown, {&backend, close});
    }

    LocalBackend& backend;
};

}  // namespace

std::unique_ptr<ReviewManager> LocalStoreReview::CreateManager() {
    return std::make_unique<LocalReviewManager>(backend);
}

}  // namespace halvex
