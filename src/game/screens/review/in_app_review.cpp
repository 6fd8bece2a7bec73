/*
 * Runs the rating prompt in two tasks: one fetches the review info, the other uses it to launch
 * the prompt. Without the info a launch does nothing, and while it is held no new request is made.
 * A launch without an error stores the shown flag, after which no level is due.
 */
#include "game/screens/review/in_app_review.h"

#include "engine/core/future.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view IS_REVIEW_SHOW = "IsReviewShow";

}  // namespace

bool InAppReview::IsReviewShow() const {
    return Preferences::GetInt(IS_REVIEW_SHOW) == 1;
}

void InAppReview::SetIsReviewShow(bool shown) {
    if (!shown) return;
    Preferences::SetInt(IS_REVIEW_SHOW, 1);
}

void InAppReview::TriggerRequestReviewFlow(int currentLevel) {
    if (IsDue(currentLevel) && !_requestReviewTask.IsRunning()) _requestReviewTask = Spawn(RequestReview());
}

void InAppReview::CheckShowReview(int currentLevel) {
    if (IsDue(currentLevel) && !_showReviewTask.IsRunning()) _showReviewTask = Spawn(LaunchReview());
}

Task<> InAppReview::DisplayRatingInStoreAndroid() {
    co_await RequestReview();
    // A launch already begun by CheckShowReview is left to finish, rather than run twice on the
    // same info.
    if (_showReviewTask.IsRunning()) co_return;
    _showReviewTask = Spawn(LaunchReview());
    co_await WaitUntil([this] { return !_showReviewTask.IsRunning(); });
}

Task<> InAppReview::RequestReview() {
    if (_playReviewInfo || IsReviewShow()) co_return;
    const Future<ReviewService::Answer> request;
    Use<ReviewService>().RequestReviewFlow(request.Setter());
    const ReviewService::Answer answer = co_await request.Get();
    if (answer.error.empty()) {
        _playReviewInfo = answer.info;
    } else {
        Log::Error("===[Review]====: {}", answer.error);
    }
}

Task<> InAppReview::LaunchReview() {
    if (!_playReviewInfo) co_return;
    const Future<std::string> launch;
    Use<ReviewService>().LaunchReviewFlow(*_playReviewInfo, launch.Setter());
    const std::string error = co_await launch.Get();
    // Dropped after success and failure alike, so another try has to request fresh info.
    _playReviewInfo.reset();
    if (error.empty()) {
        SetIsReviewShow(true);
    } else {
        Log::Error("===[Review]====Launch Review Error: {}", error);
    }
}
