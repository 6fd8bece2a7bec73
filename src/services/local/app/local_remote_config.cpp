/*
 * Fetches configuration values and puts them to use in two steps. Fetch goes through the service
 * switch to Refresh, which reads and parses the source into _fetched; Active keeps returning the
 * old values until Activate moves the new ones over and stores them. The stored snapshot is loaded
 * when it is first needed, so the last activated values outlive a restart.
 */
#include "services/local/app/local_remote_config.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/install_settings.h"
#include "services/http/http.h"
#include "services/local/local_record.h"
#include "services/local/service_switches.h"

namespace {

constexpr std::string_view RECORD = "remote_config";
constexpr double DOWNLOAD_TIME_OUT = 30;

Task<std::optional<std::string>> ReadSource() {
    if (const auto* replacement = TryUse<RemoteConfigOverride>()) co_return replacement->json;
    const std::string source = InstallSettings::Text("remoteConfigSource", "remote_config.json");
    if (source.find("://") == std::string::npos) co_return Use<DataFolder>().Read(source);
    if (!TryUse<Http>()) co_return std::nullopt;
    const auto request = Use<Http>().Get(source);
    // The request has no time-out of its own. One that is not done after 30 seconds does not count
    // as succeeded, and returning lets go of it, which abandons the download.
    co_await WaitUntil([&] { return request->done; }, DOWNLOAD_TIME_OUT);
    if (!request->Succeeded()) co_return std::nullopt;
    co_return request->body;
}

std::optional<RemoteConfigService::Values> ParseValues(const std::string& text) {
    try {
        RemoteConfigService::Values values;
        // Anything but an object throws here and ends in the catch below.
        // {"a":"x","b":true,"c":null} gives a as x and b as the text true, and leaves c out.
        for (const auto& [key, value] : ParseJson(text).get<nlohmann::json::object_t>()) {
            if (!value.is_null())
                values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
        }
        return values;
    } catch (const std::exception&) {
        // The parser's message quotes the text, which may hold the access word.
        Log::Error("The remote configuration is not a JSON object");
        return std::nullopt;
    }
}

}  // namespace

void LocalRemoteConfig::Fetch(double cacheSeconds, std::function<void(Outcome)> done) {
    _lastFetch.status = FetchStatus::Pending;
    Use<ServiceSwitches>().Answer(
        ServiceId::Remote, [this, cacheSeconds, done] { Spawn(Refresh(cacheSeconds, done)); },
        [this, done] {
            _lastFetch.status = FetchStatus::Error;
            done(Outcome::Faulted);
        });
}

Task<> LocalRemoteConfig::Refresh(double cacheSeconds, std::function<void(Outcome)> done) {
    const double age = Time::UtcSeconds() - Activated().fetchTime;
    // Only activated values count as a cache. With a fetch at 1000, a clock at 1500 and a
    // cacheSeconds of 3600, the age of 500 avoids a new read. A negative age means the clock was
    // set back, and reads again.
    if (age >= 0 && age < cacheSeconds) {
        _lastFetch = {FetchStatus::Success, Activated().fetchTime};
    } else {
        const std::optional<std::string> text = co_await ReadSource();
        if (std::optional<Values> values = text ? ParseValues(*text) : std::nullopt) {
            _fetched = Snapshot{std::move(*values), Time::UtcSeconds()};
            _lastFetch = {FetchStatus::Success, _fetched->fetchTime};
        } else {
            _lastFetch.status = FetchStatus::Error;
        }
    }
    // Completed is also the outcome when the source could not be read or parsed; only the status
    // in LastFetch tells that apart.
    done(Outcome::Completed);
}

void LocalRemoteConfig::Activate() {
    if (!_fetched) return;
    _activated = std::exchange(_fetched, std::nullopt);
    LocalRecord::Save(RECORD, {{"values", _activated->values}, {"fetchTime", _activated->fetchTime}});
}

const LocalRemoteConfig::Snapshot& LocalRemoteConfig::Activated() const {
    if (_activated) return *_activated;
    // Set first, so that a missing or unreadable record leaves an empty configuration and is not
    // looked up on every call.
    _activated = Snapshot{};
    LocalRecord::Load(RECORD, [this](const nlohmann::json& record) {
        _activated = Snapshot{record.at("values").get<Values>(), record.at("fetchTime").get<double>()};
    });
    return *_activated;
}
