#pragma once

#include "services/review/review_service.h"

/// Shows the prompt on the test overlay, and keeps no rating. It follows the store's switch.
class LocalReview : public ReviewService {
public:
    void RequestReviewFlow(std::function<void(Answer)> done) override;
    void LaunchReviewFlow(ReviewInfo info, std::function<void(std::string)> done) override;
};
