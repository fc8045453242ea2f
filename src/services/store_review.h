#pragma once

#include <memory>

namespace halvex {

enum class ReviewError { None, StoreUnreachable };

/// The store's permission to show its review once.
struct ReviewInfo {};

/// Work of the store that ends in a later frame.
struct ReviewOperation {
    bool isDone = false;
    ReviewError error = ReviewError::None;
    ReviewInfo result;  ///< Of a request that ended without an error.
};

class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    /// The review pauses the app while it is on screen.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// The store's in-app review.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

}  // namespace halvex
