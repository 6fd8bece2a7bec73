#include "services/local/app/local_analytics.h"

#include "engine/core/json.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "services/local/line_log.h"
#include "services/local/local_record.h"

namespace {

constexpr std::string_view LOG_NAME = "analytics";

}  // namespace

std::string ToJsonLine(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    const Json line{{"name", event.name}, {"params", std::move(parameters)}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
    if (!_collecting) return;
    if (LineLog* log = TryUse<LineLog>()) log->Append(LOG_NAME, ToJsonLine(event));
    onEvent.Raise(event);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    LineLog* log = TryUse<LineLog>();
    if (_collecting && log) log->Append(LOG_NAME, DumpJson({{"property", name}, {"value", value}}));
}

void LocalAnalytics::GetInstanceId(std::function<void(std::string)> done) {
    MainThreadQueue::Post([done = std::move(done)] { done(LocalRecord::EnsureId("analytics_instance")); });
}
