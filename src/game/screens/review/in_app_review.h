#pragma once

#include <optional>

#include "engine/core/task.h"
#include "game/framework/singletons/mono_singleton.h"
#include "services/review/review_service.h"

/// Asks the player for a rating, once in the life of an installation: the prompt is prepared when a level
/// from the review level on is loaded, and launched when it is won. After a failure the next level tries
/// again.
class InAppReview : public MonoSingleton<InAppReview> {
public:
    /// The review level until remote configuration sets another.
    static constexpr int REVIEW_LEVEL = 5;

    int ReviewLevel() const { return _reviewLevel; }
    void SetReviewLevel(int reviewLevel) { _reviewLevel = reviewLevel; }
    bool IsReviewShow() const;
    /// It cannot be set back.
    void SetIsReviewShow(bool shown);

    void TriggerRequestReviewFlow(int currentLevel);
    void CheckShowReview(int currentLevel);
    /// Both steps, whatever the level.
    Task<> DisplayRatingInStoreAndroid();

private:
    bool IsDue(int currentLevel) const { return currentLevel >= _reviewLevel && !IsReviewShow(); }
    Task<> RequestReview();
    Task<> LaunchReview();

    int _reviewLevel = REVIEW_LEVEL;
    TaskHandle _requestReviewTask;
    TaskHandle _showReviewTask;
    std::optional<ReviewService::ReviewInfo> _playReviewInfo;
};
