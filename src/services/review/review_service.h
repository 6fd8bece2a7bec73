#pragma once

#include <functional>
#include <string>

/// The store's own prompt for a rating. Whether it really appears, and what the player says, is not told.
class ReviewService {
public:
    /// Good for one launch.
    struct ReviewInfo {
        int ticket = 0;
    };

    struct Answer {
        /// The name of the error; empty on success.
        std::string error;
        ReviewInfo info;
    };

    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(Answer)> done) = 0;
    /// `done` comes when the prompt has gone, with the name of the error or the empty text.
    virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(std::string error)> done) = 0;
};
