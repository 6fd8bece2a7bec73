#pragma once

#include <string>
#include <string_view>

#include "game/framework/remote/event_params.h"

/// The way out for every analytics event. Its time stamps are universal seconds since 1970. The hooks for
/// advertisements are in ad_hooks.h.
namespace Quendal::GameFramework::AnalyticsHelper {

/// Adds "created_at", unless the caller has, and the A/B group if there is one.
void LogEvent(std::string_view eventName, EventParams params = {});
/// Sends "fn_" + `eventName`, once in the life of an installation.
void LogFunnelEvent(std::string_view eventName, EventParams params = {});
/// Sends "ftue_" + `eventName`, but only in the first hours after the first open.
void LogFTUEEvent(std::string_view eventName, EventParams params = {});
/// Whether the event has been marked as sent. Asking marks it.
bool IsEventAlreadyTracked(std::string_view eventName);
/// On the very first start, sends "first_open" and gives its time; on any other, gives -1.
void LogEventFirstOpenWithTime(int& ts);

double GetTimestamp();
/// In seconds; 0 until the time of the first open is known.
int TimeSinceFirstOpen();
void SetFirstOpenTimestamp(int ts);
/// For how many seconds after the first open LogFTUEEvent sends.
void SetDay0TimeLimit(int timeLimit);
void SetABTestGroup(std::string group);
const std::string& GetABTestGroup();

void LogEventLoadDependencyStart();
void LogEventLoadDependencyFinish();
void LogEventLoadGameplayStart();
void LogEventLoadGameplayFinish();

void LogAutoQuality(std::string_view qualityLevel);
void LogDownScaleQuality(std::string_view qualityLevel);
void LogDownScaleUnderLowest();

}  // namespace Quendal::GameFramework::AnalyticsHelper
