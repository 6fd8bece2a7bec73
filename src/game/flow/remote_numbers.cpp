/*
 * Applies a fixed table of remotely tuned numbers to the review prompt and the ad policy. Each row
 * pairs a key and its range with a getter and a setter, and SetRemoteNumbers walks the rows and
 * passes what the remote service returns to the setter. GameMaster must exist by then, because the
 * setters for ads go through its instance.
 */
#include "game/flow/remote_numbers.h"

#include "game/flow/game_master.h"
#include "game/flow/profile/profile_data.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/ads/ad_records.h"
#include "game/screens/review/in_app_review.h"

namespace {

constexpr double LONGEST_COOLDOWN_SECONDS = 86400;

// Looked up on each call, so that building NUMBERS at static initialisation does not need a
// GameMaster yet.
AdPolicy& Ads() {
    return GameMaster::Instance()->Ads();
}

// The range does not clamp: a cooldown of 90000 exceeds 86400 and becomes the built-in 0. A new
// row also changes the array size here and in the header.
const std::array<RemoteNumber, 4> NUMBERS{{
    {"ReviewLevel", InAppReview::REVIEW_LEVEL, 1, MAX_LEVEL_COUNTER, true,
     []() -> double { return InAppReview::Instance().ReviewLevel(); },
     [](double level) { InAppReview::Instance().SetReviewLevel(static_cast<int>(level)); }},
    {"AOADelayTimer", 30, 0, LONGEST_AD_WAIT_SECONDS, true, []() -> double { return Ads().AOADelayTimer(); },
     [](double seconds) { Ads().SetAOADelayTimer(static_cast<int>(seconds)); }},
    {"AOAShowDay", 0, 0, LATEST_AD_DAY, true, []() -> double { return Ads().AOADay(); },
     [](double day) { Ads().SetAOAShowDay(static_cast<int>(day)); }},
    {"ADSCooldown", 0, 0, LONGEST_COOLDOWN_SECONDS, false, []() -> double { return Ads().ADSCooldown(); },
     [](double seconds) { Ads().SetADSCooldown(static_cast<float>(seconds)); }},
}};

}  // namespace

const std::array<RemoteNumber, 4>& RemoteNumbers() {
    return NUMBERS;
}

void SetRemoteNumbers() {
    const auto& remote = Quendal::GameFramework::RemoteServicesManager::Instance();
    for (const RemoteNumber& number : RemoteNumbers()) {
        number.set(number.isWhole
                       ? remote.GetIntValueRemoteConfig(number.remoteKey, static_cast<int>(number.builtIn),
                                                        static_cast<int>(number.lowest),
                                                        static_cast<int>(number.highest))
                       : remote.GetFloatValueRemoteConfig(
                             number.remoteKey, static_cast<float>(number.builtIn),
                             static_cast<float>(number.lowest), static_cast<float>(number.highest)));
    }
}
