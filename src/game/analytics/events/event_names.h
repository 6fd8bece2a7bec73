/*
 * Holds the fixed event names and parameter keys that the builders in cc_analytics.cpp and
 * reserved_events.cpp put into their records, so that one spelling serves them both. Events and
 * parameters sit in separate namespaces, and the builders open only the parameter one, which is
 * why event names appear there with their TrackingEvents prefix. The constants say nothing of a
 * value's type: the same key may hold text in one event and a number in another. Names that
 * contain a level number are put together by their builder and are not listed here.
 */
#pragma once

#include <string_view>

// Reports are built on these names: add to them, and change none.
namespace RozovezEver {

namespace TrackingEvents {

// Shared by CCAnalytics::LogAdRevenue and Analytics::LogADSRevenueSDK, whose parameters differ:
// the first sends level and currency, the second level_no and play_mode.
inline constexpr std::string_view AD_REVENUE_SDK = "ad_revenue_sdk";
inline constexpr std::string_view CLAIM_BALLOON_RISE = "claim_balloon_rise";
// Sent by LogClaimFree6H, with the stored day of the tracking history.
inline constexpr std::string_view CLAIM_FREE = "claim_free";
inline constexpr std::string_view COLLECTION_COMPLETED = "collection_completed";
inline constexpr std::string_view COMPLETE_DAILY_TASK = "complete_daily_task";
inline constexpr std::string_view COMPLETE_EVENT_CHECKPOINT = "complete_event_checkpoint";
// A race that was won; a lost one goes out as LOSE_RACING.
inline constexpr std::string_view COMPLETE_RACING = "complete_racing";
inline constexpr std::string_view COMPLETE_TASK = "complete_task";
inline constexpr std::string_view GAMEPLAY_START = "gameplay_start";
inline constexpr std::string_view GO_HOME = "go_home";
// This and HOT_STREAK_EVENT_START are sent by the CrownTour builders, so search for the constant
// rather than for the wording of the event.
inline constexpr std::string_view HOT_STREAK_EVENT_END = "hot_streak_event_end";
inline constexpr std::string_view HOT_STREAK_EVENT_START = "hot_streak_event_start";
inline constexpr std::string_view IAP_NO_ADS = "iap_no_ads";
inline constexpr std::string_view IAP_NO_ADS_OFFER = "iap_no_ads_offer";
inline constexpr std::string_view IAP_PURCHASE_FAILED = "iap_purchase_failed";
inline constexpr std::string_view IAP_PURCHASE_SUCCESS = "iap_purchase_success";
inline constexpr std::string_view IAP_RESTORE_FAILED = "iap_restore_failed";
inline constexpr std::string_view IAP_RESTORE_SUCCESS = "iap_restore_success";
inline constexpr std::string_view IAP_SDK = "iap_sdk";
inline constexpr std::string_view LEVEL_CONTINUE = "level_continue";
// The value mixes cases, unlike its neighbours. It has to stay so, since a tidied spelling would
// be a different event.
inline constexpr std::string_view LEVEL_DATA_NULL = "levelData_null";
inline constexpr std::string_view LEVEL_END = "level_end";
inline constexpr std::string_view LEVEL_START = "level_start";
inline constexpr std::string_view LOOP_LEVEL_FINISH = "loop_level_finish";
inline constexpr std::string_view LOOP_LEVEL_START = "loop_level_start";
inline constexpr std::string_view LOSE_RACING = "lose_racing";
inline constexpr std::string_view LUCKY_WHEEL_COMPLETED = "lucky_wheel_completed";
// Sent by LogMissionPassCompleteCheckpoint, with the checkpoint and the day as numbers.
inline constexpr std::string_view MP_COMPLETE = "mp_complete";
inline constexpr std::string_view QDL_AD_CLICK = "qdl_ad_click";
inline constexpr std::string_view RACING_IMPRESSION = "racing_impression";
inline constexpr std::string_view RESOURCE_SINK = "resource_sink";
inline constexpr std::string_view RESOURCE_SOURCE = "resource_source";
// Carries the rewarded-ad counts of the tracking history, which RW_AD_WATCH does not.
inline constexpr std::string_view REWARD_ADS_SUCCESS = "reward_ads_success";
inline constexpr std::string_view RW_AD_WATCH = "rw_ad_watch";
inline constexpr std::string_view SINK = "sink";
inline constexpr std::string_view SKIP_TUTORIAL = "skip_tutorial";
inline constexpr std::string_view SOURCE = "source";
inline constexpr std::string_view START_RACING = "start_racing";
inline constexpr std::string_view TUTORIAL_EXCEPTION = "tutorial_exception";
inline constexpr std::string_view WATCH_INTERSTITIAL = "watch_interstitial";

}  // namespace TrackingEvents

namespace EventParams {

inline constexpr std::string_view AB_GROUP = "ab_group";
// The count as it stood before the reported start was added, so the first start after a reset to 1
// sends 1.
inline constexpr std::string_view ACCUMULATED_COUNT = "accumulated_count";
inline constexpr std::string_view AD_DURATION = "ad_duration";
// In CCAnalytics::LogAdRevenue this key holds the ad unit that the caller passed.
inline constexpr std::string_view AD_FORMAT = "ad_format";
inline constexpr std::string_view AD_NETWORK = "ad_network";
inline constexpr std::string_view AMOUNT = "amount";
inline constexpr std::string_view BALANCE = "balance";
inline constexpr std::string_view BOOSTER = "booster";
// A number in the mission pass event, but text in the lost race event.
inline constexpr std::string_view CHECKPOINT = "checkpoint";
inline constexpr std::string_view COMPLETE_NO = "complete_no";
inline constexpr std::string_view CONTINUE_TYPE = "continue_type";
inline constexpr std::string_view CURRENCY = "currency";
inline constexpr std::string_view CURRENT_DAY = "current_day";
inline constexpr std::string_view DAY = "day";
// In LogLoopLevelFinish it repeats level_no: both hold the level just finished.
inline constexpr std::string_view DISPLAY_LEVEL = "display_level";
inline constexpr std::string_view DURATION = "duration";
inline constexpr std::string_view EVENT_NAME = "event_name";
inline constexpr std::string_view EXCEPTION = "exception";
inline constexpr std::string_view GROUP_ID = "group_id";
inline constexpr std::string_view IAP_FAIL_REASON = "iap_fail_reason";
inline constexpr std::string_view IAP_ITEM_ID = "iap_item_id";
inline constexpr std::string_view ISO_CURRENCY_CODE = "iso_currency_code";
// In the resource events this key holds the location; the currency itself goes under NAME.
inline constexpr std::string_view ITEM = "item";
// Text in both the task and the checkpoint events, although the checkpoint builder takes an
// integer.
inline constexpr std::string_view ITEM_ID = "item_id";
inline constexpr std::string_view ITEM_TYPE = "item_type";
// Mostly the level as text, but LogLoopLevelStart sends it as a number beside the textual
// level_no.
inline constexpr std::string_view LEVEL = "level";
// Text in most builders; LogLuckyWheelSpinCompleted sends a number.
inline constexpr std::string_view LEVEL_NO = "level_no";
inline constexpr std::string_view LOCALIZED_PRICE = "localized_price";
inline constexpr std::string_view LOCATION = "location";
inline constexpr std::string_view LOOP_LEVEL_NO = "loop_level_no";
inline constexpr std::string_view MAX_STREAK = "max_streak";
inline constexpr std::string_view MILESTONE = "milestone";
inline constexpr std::string_view MISLEADING_TIME = "misleading_time";
inline constexpr std::string_view MISLEADING_TYPE = "misleading_type";
inline constexpr std::string_view NAME = "name";
inline constexpr std::string_view PLACEMENT = "placement";
inline constexpr std::string_view PLAY_MODE = "play_mode";
inline constexpr std::string_view PRODUCT_ID = "product_id";
inline constexpr std::string_view RACE_NO = "race_no";
inline constexpr std::string_view REASON = "reason";
inline constexpr std::string_view RETRY = "retry";
inline constexpr std::string_view SCORE = "score";
inline constexpr std::string_view SPIN_ID = "spin_id";
inline constexpr std::string_view SUCCESS = "success";
// A number in LogLoopLevelFinish and text in LogEventRewardAdSuccess; the same holds for
// TOTAL_LIFE_TIME.
inline constexpr std::string_view TODAY = "today";
inline constexpr std::string_view TOTAL_LIFE_TIME = "total_life_time";
inline constexpr std::string_view TRANSACTION_ID = "transaction_id";
inline constexpr std::string_view TUT_COMMAND = "tut_command";
inline constexpr std::string_view USE_BOOSTER = "use_booster";
// CCAnalytics sends revenue here as converted text, while LogADSRevenueSDK sends a float.
inline constexpr std::string_view VALUE = "value";
inline constexpr std::string_view VERSION = "version";

}  // namespace EventParams

/// The only play mode.
inline constexpr std::string_view MAIN_GAME = "MainGame";

}  // namespace RozovezEver
