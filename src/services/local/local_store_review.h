#pragma once

#include "services/local/local_backend.h"
#include "services/store_review.h"

namespace halvex {

/// Pauses the app behind a card of thanks, which the player closes or which goes by itself. Without a network the
/// request fails.
class LocalStoreReview : public StoreReview {
public:
    static constexpr float kSecondsShown = 4;

    explicit LocalStoreReview(LocalBackend& backend) : backend(backend) {}

    std::unique_ptr<ReviewManager> CreateManager() override;

private:
    LocalBackend& backend;
};

}  // namespace halvex
