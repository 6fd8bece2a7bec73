#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "game/framework/remote/event_params.h"
#include "game/framework/singletons/mono_singleton.h"
#include "services/app/remote_config_service.h"

struct PushMessage;

namespace Quendal::GameFramework {

/// The one door to the hosted services: it starts them, serves remote values with the caller's fallback, and
/// sends analytics, holding them back until the services have started.
class RemoteServicesManager : public MonoSingleton<RemoteServicesManager> {
public:
    /// Services that never start must not fill the memory, so events beyond this many are not held.
    static constexpr size_t MAX_HELD_BACK = 1000;

    /// Raised with true when the services have started.
    static Event<bool>& onCheckDependencyFinish();
    /// Raised after each fetch; with false when the call failed or was cancelled.
    static Event<bool>& onRemoteConfigFetchComplete();

    void Init();
    /// Started, and done with the fetch and the sign-in as far as they are enabled.
    bool CheckServicesInit() const;
    /// Started; the fetch and the sign-in may still be under way.
    bool IsDoneCheckDependencies() const { return _isDoneInit; }
    bool IsAnalyticInitSuccess() const { return _isAnalyticInitSuccess; }
    bool IsRemoteConfigReady() const { return _isRemoteConfigReady; }
    /// Empty when nobody is signed in.
    std::string GetUserID() const;

    void FetchRemoteDataData(bool isTest = false);
    // The fallback is for services that have not started, and for a value that is empty or of another type,
    // such as a whole number that does not fit. Until this run's fetch is in, the values are those of an
    // earlier run.
    int GetIntValueRemoteConfig(std::string_view name, int fallbackValue) const;
    float GetFloatValueRemoteConfig(std::string_view name, float fallbackValue) const;
    /// As above, and a value outside lowest to highest, both included, gives the fallback with a log line.
    int GetIntValueRemoteConfig(std::string_view name, int fallbackValue, int lowest, int highest) const;
    float GetFloatValueRemoteConfig(std::string_view name, float fallbackValue, float lowest,
                                    float highest) const;
    std::string GetStringValueRemoteConfig(std::string_view name, std::string_view fallbackValue) const;
    bool GetBoolValueRemoteConfig(std::string_view name, bool fallbackValue) const;
    /// Every key that the getters have been asked for in this run, answered or not.
    const std::set<std::string, std::less<>>& KeysAsked() const { return _keysAsked; }

    /// Replaces spaces and hyphens by underscores.
    static std::string ValidateEventName(std::string_view name);
    /// For AnalyticsHelper, through which every event goes.
    void LogEvent(std::string_view eventName, const EventParams& params = {});
    void LogEvent(AnalyticsEvent event);
    void SetUserProperty(std::string name, std::string value);
    /// Does not wait for the services, and refuses an empty key or value.
    void SetUserProperty(const std::pair<std::string, std::string>& property);

    void RequestCloudMessage();
    void EnableCloudMessageModule();
    void OnMessageReceived(const PushMessage& message);
    void OnTokenReceived(const std::string& token);

    void LogInstanceID();
    void DisplayAllKeys() const;
    /// Writes a debug line while `enable_logs` is on.
    void PrintLog(std::string_view line) const;

    bool enableRemoteConfig = false;
    bool enableAuthentication = false;
    bool enable_logs = false;
    /// For how many hours fetched values may be served again.
    float remoteConfigFetchTimeExpire = 0;
    std::string topic = "TestTopic";
    /// Remote keys whose values stay out of the log.
    std::vector<std::string> secretKeys;

private:
    static void WarnOutOfRange(std::string_view name, double lowest, double highest, double fallbackValue);
    void InitializeServices();
    void SignIn();
    void OnFetched(RemoteConfigService::Outcome outcome);
    void ActOnLastFetch();
    void WhenStarted(Action send);
    Task<> SendHeldBack();

    std::deque<Action> _heldBack;
    Subscription _tellsStored;
    mutable std::set<std::string, std::less<>> _keysAsked;
    bool _isDoneInit = false;
    bool _isAnalyticInitSuccess = false;
    bool _isRemoteConfigReady = false;
    bool _isFinishSignIn = false;
    bool _enableCloudMessage = false;
};

}  // namespace Quendal::GameFramework
