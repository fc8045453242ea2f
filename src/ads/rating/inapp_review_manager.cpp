/*
 * Requests a store review flow and launches it with the request's result, polling each step until
 * done. A failed request ends the sequence without telling the caller.
 */
#include "ads/rating/inapp_review_manager.h"

#include "services/services.h"
#include "services/store_review.h"

namespace halvex {

Sequence InappReviewManager::requireRate() {
    co_await WaitRealTime(0.1f);
    const auto manager = Services::Get().storeReview->CreateManager();

    const auto request = manager->RequestReviewFlow();
    while (!request->isDone) co_await WaitRealTime(0);
    if (request->error != ReviewError::None) co_return;

    const auto launch = manager->LaunchReviewFlow(request->result);
    while (!launch->isDone) co_await WaitRealTime(0);
}

}  // namespace halvex
