/*
 * Trades a rewarded ad for a booster. The press logs the watch and requests the ad with two
 * callbacks: success logs the reward under the same location and triggers the level's booster,
 * while failure only writes to the log.
 */
#include "game/flow/level/hud.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/weak.h"
#include "game/analytics/events/reserved_events.h"
#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_policy.h"

namespace Cellvane {

namespace {

constexpr std::string_view LOCATION = "BoosterA";

}  // namespace

void HUD::OnBoosterAPressed() {
    RozovezEver::Analytics::LogEventRewardAdWatch(LOCATION);
    GameMaster::Instance()->Ads().ShowRewardedVideo(Weak(this, &HUD::OnActiveBoosterA),
                                                    Weak(this, &HUD::OnFailToActiveBoosterA));
}

void HUD::OnActiveBoosterA() {
    Log::Error("=====Booster A: Success");
    RozovezEver::Analytics::LogEventRewardAdSuccess(LOCATION);
    // The success event is logged even when no level is set; only the booster itself needs one.
    if (level) level->TriggerBoosterA();
}

void HUD::OnFailToActiveBoosterA(const std::string& error) {
    Log::Error("=====Booster A: {}", error);
}

}  // namespace Cellvane
