/*
 * Init checks the dependencies and, if they are available, starts analytics, then the remote
 * values and the sign-in as far as they are enabled. The getters read the active remote values
 * through GetStringValueRemoteConfig and turn the text into their own type, or else give the
 * caller's fallback. Events are offered to the SaveStore first; those it does not take, and user
 * properties given as name and value, pass through WhenStarted, which queues them until
 * `_isDoneInit` is set. The fetch and the sign-in end later in callbacks, and CheckServicesInit
 * puts their flags together.
 */
#include "game/framework/remote/remote_services_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/storage/save_store.h"
#include "game/framework/utils/common_utils.h"
#include "game/framework/utils/text.h"
#include "services/app/anonymous_sign_in.h"
#include "services/app/app_services.h"
#include "services/app/push_messages.h"

namespace Quendal::GameFramework {

namespace {

constexpr std::string_view ANALYTICS_EVENT = "analytics event";

// Each parameter becomes a pair in an array, which keeps both the order and the type of the value:
// level=5 is stored as ["level", 5]. EventOf reads this same shape, so the two must change
// together.
nlohmann::json Record(const AnalyticsEvent& event) {
    auto parameters = nlohmann::json::array();
    for (const AnalyticsParameter& parameter : event.parameters) {
        std::visit(
            [&](const auto& value) {
                parameters.push_back({parameter.name, value});
            },
            parameter.value);
    }
    return {{"name", event.name}, {"parameters", std::move(parameters)}};
}

AnalyticsEvent EventOf(const nlohmann::json& record) {
    AnalyticsEvent event{record.at("name").get<std::string>()};
    for (const nlohmann::json& parameter : record.at("parameters")) {
        const nlohmann::json& value = parameter.at(1);
        AnalyticsParameter& read = event.parameters.emplace_back();
        read.name = parameter.at(0).get<std::string>();
        // is_number holds for integers too, so this test has to come first, or 5 would come back
        // as a double.
        if (value.is_number_integer()) {
            read.value = value.get<int64_t>();
        } else if (value.is_number()) {
            read.value = value.get<double>();
        } else {
            read.value = value.get<std::string>();
        }
    }
    return event;
}

// Kept per run and outside the manager, so that the static accessors can hand them out before an
// instance exists.
struct GatewayEvents {
    Event<bool> checkDependencyFinish;
    Event<bool> remoteConfigFetchComplete;
};

}  // namespace

Event<bool>& RemoteServicesManager::onCheckDependencyFinish() {
    return PerRun<GatewayEvents>().checkDependencyFinish;
}

Event<bool>& RemoteServicesManager::onRemoteConfigFetchComplete() {
    return PerRun<GatewayEvents>().remoteConfigFetchComplete;
}

// With any other status nothing is started: `_isDoneInit` stays false, the getters go on giving
// fallbacks, and what WhenStarted holds stays in its queue.
void RemoteServicesManager::Init() {
    Use<AppServices>().CheckDependencies(Weak(this, [this](DependencyStatus status) {
        if (status == DependencyStatus::Available) return InitializeServices();
        Log::Error("The remote services' dependencies are unresolved: {}", NameOf(status));
    }));
}

void RemoteServicesManager::InitializeServices() {
    Use<AnalyticsService>().SetCollectionEnabled(true);
    _isAnalyticInitSuccess = true;
    Use<AppServices>().SetCrashReportCollection(true);
    if (enableRemoteConfig) {
        FetchRemoteDataData();
        PrintLog("RemoteConfig configured and ready!");
    }
    if (enableAuthentication) SignIn();
    // Listeners run before `_isDoneInit` is set, so during this call the getters still give
    // fallbacks and new events are still held back.
    onCheckDependencyFinish().Raise(true);
    _isDoneInit = true;
    // Rebuilds an event from the record that LogEvent announces under the same name. It goes
    // straight to the service, as LogEvent would announce it once more.
    _tellsStored = SaveStore::Tell(std::string(ANALYTICS_EVENT), [](const nlohmann::json& record) {
        Use<AnalyticsService>().LogEvent(EventOf(record));
    });
}

void RemoteServicesManager::SignIn() {
    // A user who is signed in already needs no new sign-in, so the wait for it is over at once.
    _isFinishSignIn = !GetUserID().empty();
    if (_isFinishSignIn) return;
    Use<AnonymousSignIn>().SignIn(Weak(this, [this](const std::string& error) {
        // Set on failure as well, so that a failed sign-in does not keep CheckServicesInit false.
        _isFinishSignIn = true;
        if (error.empty()) return PrintLog("The anonymous sign-in succeeded");
        Log::Error("The anonymous sign-in failed: {}", error);
    }));
}

bool RemoteServicesManager::CheckServicesInit() const {
    // A sign-in counts once it has ended, but a fetch only once its values have been activated. A
    // service that is not enabled is not waited for.
    const bool ready = _isDoneInit && (!enableRemoteConfig || _isRemoteConfigReady) &&
                       (!enableAuthentication || _isFinishSignIn);
    if (ready) PrintLog("The remote services' start-up is complete");
    return ready;
}

std::string RemoteServicesManager::GetUserID() const {
    return Use<AnonymousSignIn>().UserId();
}

void RemoteServicesManager::FetchRemoteDataData(bool /*isTest*/) {
    PrintLog("RemoteConfig Fetching data...");
    // Each fetch clears the flag, so CheckServicesInit turns false again until the new values are
    // active. The getters do not look at it and go on serving the active ones.
    _isRemoteConfigReady = false;
    // Hours become seconds here: 12 gives 43200.
    Use<RemoteConfigService>().Fetch(remoteConfigFetchTimeExpire * 3600.0,
                                     Weak(this, &RemoteServicesManager::OnFetched));
}

// Completed means only that the call came to its end; ActOnLastFetch looks at how it went.
// Listeners thus get true for a throttled fetch too, and can ask IsRemoteConfigReady whether new
// values are in. They are told last, so that they already read the activated values.
void RemoteServicesManager::OnFetched(RemoteConfigService::Outcome outcome) {
    using Outcome = RemoteConfigService::Outcome;
    switch (outcome) {
        case Outcome::Cancelled: PrintLog("RemoteConfig Fetch canceled."); break;
        case Outcome::Faulted: PrintLog("RemoteConfig Fetch encountered an error."); break;
        case Outcome::Completed:
            PrintLog("RemoteConfig Fetch completed successfully");
            ActOnLastFetch();
            break;
    }
    onRemoteConfigFetchComplete().Raise(outcome == Outcome::Completed);
}

void RemoteServicesManager::ActOnLastFetch() {
    using Status = RemoteConfigService::FetchStatus;
    const RemoteConfigService::FetchInfo fetch = Use<RemoteConfigService>().LastFetch();
    switch (fetch.status) {
        case Status::Success:
            Use<RemoteConfigService>().Activate();
            _isRemoteConfigReady = true;
            PrintLog(fmt::format("RemoteConfig Remote data loaded and ready (last fetch time {:.0f}).",
                                 fetch.fetchTime));
            break;
        case Status::Throttled:
            PrintLog(fmt::format("RemoteConfig Fetch throttled until {:.0f}", fetch.throttledEndTime));
            break;
        case Status::Error: PrintLog("RemoteConfig Fetch failed for unknown reason"); break;
        case Status::Pending: PrintLog("RemoteConfig Latest Fetch call still pending."); break;
        case Status::Invalid: break;
    }
}

// The other getters call this one with an empty fallback, so an empty text tells them that there
// is no value, whether the services have not started, the key is missing or its value is empty.
std::string RemoteServicesManager::GetStringValueRemoteConfig(std::string_view name,
                                                              std::string_view fallbackValue) const {
    // Noted before the check for the start, so that early questions count too. Looking first saves
    // building a string for a key that is known.
    if (!_keysAsked.contains(name)) _keysAsked.emplace(name);
    if (!_isDoneInit) return std::string(fallbackValue);
    const RemoteConfigService::Values& values = Use<RemoteConfigService>().Active();
    const auto found = values.find(name);
    return found == values.end() || found->second.empty() ? std::string(fallbackValue) : found->second;
}

int RemoteServicesManager::GetIntValueRemoteConfig(std::string_view name, int fallbackValue) const {
    return ParseInteger<int>(GetStringValueRemoteConfig(name, "")).value_or(fallbackValue);
}

float RemoteServicesManager::GetFloatValueRemoteConfig(std::string_view name, float fallbackValue) const {
    const double value = CommonUtils::TryGetDouble(GetStringValueRemoteConfig(name, ""), fallbackValue);
    // Converting a double beyond the range of float is undefined, so a value of 1e39 gives the
    // fallback. Not a number fails the comparison as well.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallbackValue;
}

int RemoteServicesManager::GetIntValueRemoteConfig(std::string_view name, int fallbackValue, int lowest,
                                                   int highest) const {
    const std::string text = GetStringValueRemoteConfig(name, "");
    const std::optional<int64_t> value = ParseInteger<int64_t>(text);
    // Compared in 64 bits, so 3000000000 is seen as too high instead of being cut down. The cast
    // loses nothing, as both bounds are ints.
    if (value && *value >= lowest && *value <= highest) return static_cast<int>(*value);
    // No text means that no value came, which deserves no warning. With a range of 1 to 10 and a
    // fallback of 5, "12" gives 5 with a warning, and "" gives 5 silently.
    if (!text.empty()) WarnOutOfRange(name, lowest, highest, fallbackValue);
    return fallbackValue;
}

float RemoteServicesManager::GetFloatValueRemoteConfig(std::string_view name, float fallbackValue,
                                                       float lowest, float highest) const {
    const std::string text = GetStringValueRemoteConfig(name, "");
    // Not a number is outside every range.
    const double value = CommonUtils::TryGetDouble(text, std::numeric_limits<double>::quiet_NaN());
    if (value >= lowest && value <= highest) return static_cast<float>(value);
    if (!text.empty()) WarnOutOfRange(name, lowest, highest, fallbackValue);
    return fallbackValue;
}

void RemoteServicesManager::WarnOutOfRange(std::string_view name, double lowest, double highest,
                                           double fallbackValue) {
    Log::Warning("[GetConfig] The remote {} is not a number from {} to {}, so it is {}", name, lowest,
                 highest, fallbackValue);
}

bool RemoteServicesManager::GetBoolValueRemoteConfig(std::string_view name, bool fallbackValue) const {
    // Case and surrounding blanks do not matter, so " Yes " is true; other words, such as "2" or
    // an empty text, give the fallback.
    std::string word(Trim(GetStringValueRemoteConfig(name, "")));
    // std::tolower is undefined for negative values, which a plain char can hold, hence the detour
    // through unsigned char.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off") return false;
    return fallbackValue;
}

std::string RemoteServicesManager::ValidateEventName(std::string_view name) {
    std::string valid(name);
    // For example, "level-up now" becomes "level_up_now". Other characters are left as they are.
    std::replace_if(
        valid.begin(), valid.end(), [](char letter) { return letter == ' ' || letter == '-'; }, '_');
    return valid;
}

void RemoteServicesManager::LogEvent(std::string_view eventName, const EventParams& params) {
    AnalyticsEvent event{ValidateEventName(eventName)};
    std::string line = event.name;
    for (const auto& [key, value] : params) {
        // The text is built only when it will be written. An absent value shows up here as empty,
        // while the event itself goes without that parameter.
        if (enable_logs) line += fmt::format("\n{}: {}", key, value.ToText());
        if (value.sent) event.parameters.push_back({ValidateEventName(key), *value.sent});
    }
    LogEvent(std::move(event));
    PrintLog(line);
}

void RemoteServicesManager::LogEvent(AnalyticsEvent event) {
    // When the store takes the record, nothing is sent from here, or the event could go out twice;
    // the callback set up in InitializeServices sends such records.
    if (SaveStore::Announce(ANALYTICS_EVENT, Record(event))) return;
    WhenStarted([event = std::move(event)] { Use<AnalyticsService>().LogEvent(event); });
}

void RemoteServicesManager::SetUserProperty(std::string name, std::string value) {
    // The closure owns both strings, as it may run many frames after this call has returned.
    WhenStarted([this, name = std::move(name), value = std::move(value)] {
        Use<AnalyticsService>().SetUserProperty(name, value);
        PrintLog(fmt::format("User property {}: {}", name, value));
    });
}

void RemoteServicesManager::SetUserProperty(const std::pair<std::string, std::string>& property) {
    if (property.first.empty() || property.second.empty())
        return Log::Error("A user property lacks its key or value");
    // As this goes straight to the service, it can overtake a property that the other overload
    // still holds back.
    Use<AnalyticsService>().SetUserProperty(property.first, property.second);
}

void RemoteServicesManager::WhenStarted(Action send) {
    // Nothing overtakes what is held back, so that events arrive in the order in which they happened.
    if (_isDoneInit && _heldBack.empty()) return send();
    // When the queue is full the newest is dropped, so the first 1000 are the ones that survive.
    if (_heldBack.size() == MAX_HELD_BACK) return;
    _heldBack.push_back(std::move(send));
    // A size of one means that the queue was empty until now, so no SendHeldBack is under way.
    // Later additions are left to the one started here.
    if (_heldBack.size() == 1) Spawn(SendHeldBack());
}

Task<> RemoteServicesManager::SendHeldBack() {
    co_await WaitAtEndOfFrameUntil([this] { return _isDoneInit; });
    // Each action leaves the queue only after it has run. If it sends something itself, the queue
    // is not empty, so that joins the end and no second SendHeldBack starts. A deque keeps the
    // running action in place while others are appended.
    for (; !_heldBack.empty(); _heldBack.pop_front()) _heldBack.front()();
}

void RemoteServicesManager::RequestCloudMessage() {
    // Later calls end here, so that the listeners are not attached twice.
    if (std::exchange(_enableCloudMessage, true)) return;
    PushMessages& messages = Use<PushMessages>();
    messages.EnableTokenRegistration();
    ListenWhileEnabled(messages.onMessage, &RemoteServicesManager::OnMessageReceived);
    ListenWhileEnabled(messages.onToken, &RemoteServicesManager::OnTokenReceived);
    // The topic comes after the listeners, so that they are in place when its first message
    // arrives.
    EnableCloudMessageModule();
}

void RemoteServicesManager::EnableCloudMessageModule() {
    Use<PushMessages>().Subscribe(topic);
}

// The parts of a message are optional, and each is written only if present. Nothing but the log
// depends on them.
void RemoteServicesManager::OnMessageReceived(const PushMessage& message) {
    if (message.notification) {
        PrintLog("title: " + message.notification->title);
        PrintLog("body: " + message.notification->body);
    }
    if (!message.from.empty()) PrintLog("from: " + message.from);
    if (message.link) PrintLog("link: " + *message.link);
    if (!message.data.empty()) PrintLog("data:");
    for (const auto& [key, value] : message.data) PrintLog(fmt::format("  {}: {}", key, value));
}

void RemoteServicesManager::OnTokenReceived(const std::string& /*token*/) {
    // Tells only of the arrival and leaves the token itself out of the log.
    PrintLog("A registration token has arrived");
}

void RemoteServicesManager::LogInstanceID() {
    Use<AnalyticsService>().GetInstanceId(
        Weak(this, [this](const std::string& id) { PrintLog("Analytics instance id: " + id); }));
}

void RemoteServicesManager::DisplayAllKeys() const {
    // Goes through the active values, so a key that is answered only by fallbacks does not appear.
    // A secret key is still listed by name.
    for (const auto& [key, value] : Use<RemoteConfigService>().Active()) {
        const bool secret = std::find(secretKeys.begin(), secretKeys.end(), key) != secretKeys.end();
        PrintLog(fmt::format("{}: {}", key, secret ? "(hidden)" : value));
    }
}

// The caller builds the line even when logging is off, which is why LogEvent checks the flag
// itself before adding its parameters.
void RemoteServicesManager::PrintLog(std::string_view line) const {
    if (enable_logs) Log::Write(LogLevel::Debug, line);
}

}  // namespace Quendal::GameFramework
