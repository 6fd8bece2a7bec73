/*
 * Imitates a store's review flow with a sheet of the test overlay, and has the store switch decide
 * whether each of the two steps succeeds.
 */
#include "services/local/local_review.h"

#include "services/local/service_switches.h"
#include "services/local/test_overlay.h"

namespace {

constexpr const char* UNAVAILABLE = "StoreUnavailable";

}  // namespace

void LocalReview::RequestReviewFlow(std::function<void(Answer)> done) {
    Use<ServiceSwitches>().Answer(
        ServiceId::Store, [done] { done({}); }, [done] { done({UNAVAILABLE}); });
}

void LocalReview::LaunchReviewFlow(ReviewInfo /*info*/, std::function<void(std::string)> done) {
    // Both choices on the sheet give the same answer, so the caller learns that the flow has ended
    // but not whether the player rated.
    const auto prompt = [done] {
        TestOverlay::Current().Show({.kind = TestSheet::Kind::Review,
                                     .title = "TEST_REVIEW_TITLE",
                                     .text = "TEST_REVIEW_TEXT",
                                     .confirm = "TEST_REVIEW_RATE",
                                     .cancel = "TEST_REVIEW_LATER",
                                     .pausesGame = false},
                                    [done](TestOverlay::Choice, const std::string&) { done(""); });
    };
    Use<ServiceSwitches>().Answer(ServiceId::Store, prompt, [done] { done(UNAVAILABLE); });
}
