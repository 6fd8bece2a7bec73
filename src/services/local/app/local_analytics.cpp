/*
 * Writes analytics to a line log instead of sending them, and passes each collected event on to
 * onEvent. Collection starts switched off, so events and user properties are dropped until
 * SetCollectionEnabled turns it on. A host without a line log loses only the written lines, as
 * onEvent is still raised.
 */
#include "services/local/app/local_analytics.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "services/local/line_log.h"
#include "services/local/local_record.h"

namespace {

constexpr std::string_view LOG_NAME = "analytics";

}  // namespace

// The parameters keep the order they were given in; a name given twice keeps its first place and last value.
std::string ToJsonLine(const AnalyticsEvent& event) {
    std::vector<std::pair<std::string_view, nlohmann::json>> parameters;
    for (const AnalyticsParameter& parameter : event.parameters) {
        auto same = std::find_if(parameters.begin(), parameters.end(),
                                 [&](const auto& given) { return given.first == parameter.name; });
        // The iterator is replaced by the one that emplace returns, because growing the vector may
        // invalidate the old one. Given a=1, b=2, a=3, the line ends in "params":{"a":3,"b":2}}.
        if (same == parameters.end()) same = parameters.emplace(parameters.end(), parameter.name, nullptr);
        std::visit([&](const auto& value) { same->second = value; }, parameter.value);
    }
    std::string line = fmt::format(R"({{"name":{},"params":{{)", DumpJson(event.name));
    for (const auto& [name, value] : parameters) {
        // The line ends in an opening brace only before the first parameter, so that one alone
        // gets no comma.
        if (line.back() != '{') line += ',';
        line += DumpJson(std::string(name)) + ':' + DumpJson(value);
    }
    return line + "}}";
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
