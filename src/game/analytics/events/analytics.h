#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/analytics/events/continue_failed_tracking_param.h"
#include "game/framework/remote/event_params.h"

/// The game's events, a builder for each. All carry the game master's persistent parameters after their own.
/// Those that no screen sends yet are in reserved_events.h.
namespace RozovezEver::Analytics {

using Record = Quendal::GameFramework::EventParams;

void NewLogEvent(std::string_view eventName, Record record = {});
/// Once in the life of an installation.
void NewLogFunnelEvent(std::string_view eventName, Record record = {});
/// Only in the first hours after the first open.
void NewLogFTUEEvent(std::string_view eventName, Record record = {});

/// A fresh attempt at the displayed level.
void LogLevelStart();
/// Any end of an attempt, which the tracking history counts. The durations are in seconds.
void LogLevelFinish(int level, std::string_view result, std::string_view reason, int duration,
                    int boosterCount, int adDuration);
/// The funnel of the first twenty levels.
void LogEventLevel(int level_no, bool isFinish);
void LogEventContinueEndgame(const ContinueFailedTrackingParam& record);
/// What LogEventContinueEndgame last sent in this run.
std::optional<ContinueFailedTrackingParam>& lastMatchTrackParam();

void LogEventClickADS(std::string_view ad_format, std::string_view location, std::string_view mis_type = {},
                      double mis_time = 0);
/// The tracking history counts it as a completed ad.
void LogWatchInterstitial(std::string_view location);

void LogFunnelPurchaseNoAds();
void LogFunnelPurchaseNoAdsOffer();
void LogEventRestoreIAPSuccess();
void LogEventRestoreIAPFailed();
void LogEventPurchaseIAPSuccess(std::string_view id, std::string_view iso_currency_code,
                                double localizedPrice, std::string_view transaction_id);
/// An empty reason means that the player cancelled.
void LogEventPurchaseIAPFailed(std::string_view id, std::string_view fail_reason);

/// Something gained, before it has reached the profile. Gives the transaction id, which is made up when none
/// is passed.
std::string LogSourceItem(std::string_view itemId, int amount, std::string_view location,
                          std::string_view transactionId = {});
/// Something spent, after it has left the profile.
void LogSinkItem(std::string_view itemId, int amount, std::string_view location,
                 std::string_view transactionId = {});

/// The preference that is one more than the levels started since one last ended.
inline constexpr std::string_view LEVEL_ACCUMMULATED = "level_accummulated";

int GetAccummulateCount(std::string_view key, int fallback = 1);
void IncreaseAccummulateCount(std::string_view key);
void ResetAccummulateCount(std::string_view key, int value = 1);

}  // namespace RozovezEver::Analytics
