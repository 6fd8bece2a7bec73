#pragma once

#include <string_view>

/// The builders of events that belong to the game's vocabulary, but that no screen sends. As those of
/// analytics.h, they carry the persistent parameters, and the level that they name is the displayed one.
namespace RozovezEver::Analytics {

// Levels.
void LogFunnelGameStart();
void LogLoopLevelStart();
void LogLoopLevelFinish(int duration);
void LogEventFinalLevel(int level_no, bool isFinish);
void LogEventNullLevelData(std::string_view version);
void LogEventGoHome(std::string_view location);

// Ads.
void LogADSRevenueSDK(std::string_view ad_format, float value, std::string_view location);
void LogEventRewardAdWatch(std::string_view location);
void LogEventRewardAdSuccess(std::string_view location);

// Tutorials.
void LogTutorialException(std::string_view command, std::string_view exception);
void LogEventSkipTutorial(std::string_view location);

// Tasks and rewards.
void LogEventCompleteTask(std::string_view itemId);
void LogEventCompleteDailyTask();
void LogEventCollectionCompleted(std::string_view location);
void LogClaimFree6H();
void LogLuckyWheelSpinCompleted(std::string_view spinId, std::string_view location);

// Timed events.
void LogGameEventCompleteCheckpoint(std::string_view eventName, int itemId);
void LogMissionPassCompleteCheckpoint(int checkpoint, int day);
void LogRaceRetryCount(int race, int retry, int checkpoint);
void LogRaceWinCount(int race, int retry, int completeCount);
void LogRaceStart(std::string_view location, int retry, int race);
void LogRaceImpression(std::string_view location, int race);
void LogClaimRewardBalloonRise(std::string_view location, int milestone);
void LogEventCrownTourStart(int groupId);
void LogEventCrownTourEnd(int groupId, int score, int maxStreak);

}  // namespace RozovezEver::Analytics
