#include "services/local/online/local_database.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "services/local/online/json_tree.h"
#include "services/local/online_store.h"
#include "services/local/service_switches.h"

namespace {

template <class T, class Request>
void Serve(Database::Answer<T> done, Request request) {
    const ServiceSwitches& switches = Use<ServiceSwitches>();
    std::optional<T> result;
    try {
        if (switches.Mode(ServiceId::Database) == ServiceMode::Ok)
            result = request(JsonTree(Use<OnlineStore>().records));
    } catch (const std::exception& error) {
        Log::Error("[Database] A request has failed: {}", error.what());
    }
    const Action answer = [done = std::move(done), result = std::move(result)] { done(result); };
    switches.Answer(ServiceId::Database, answer, answer);
}

/// The change's text, with every number that must not fall raised to the one stored.
std::string KeepingHigher(const JsonTree& tree, const Database::Change& change) {
    if (change.keepHigher.empty()) return change.json;
    nlohmann::json value = ParseJson(change.json);
    for (const std::string& key : change.keepHigher) {
        nlohmann::json* field = &value;
        if (!key.empty()) field = value.is_object() && value.contains(key) ? &value[key] : nullptr;
        if (!field || !field->is_number_integer()) continue;
        const std::string stored = tree.Get(key.empty() ? change.path : change.path.Child(key));
        const nlohmann::json held = nlohmann::json::parse(std::string_view(stored), nullptr, false);
        if (held.is_number_integer() && held.get<int64_t>() > field->get<int64_t>()) *field = held;
    }
    return DumpJson(value);
}

}  // namespace

void LocalDatabase::Write(const std::vector<Change>& changes, std::function<void(bool)> done) {
    const auto tell = [done = std::move(done)](std::optional<bool> written) {
        if (done) done(written.has_value());
    };
    Serve<bool>(tell, [&](JsonTree tree) {
        std::vector<Change> kept = changes;
        for (Change& change : kept) change.json = KeepingHigher(tree, change);
        tree.Write(kept);
        return true;
    });
}

void LocalDatabase::Get(const DatabasePath& path, Answer<std::string> done) {
    Serve(std::move(done), [&](JsonTree tree) { return tree.Get(path); });
}

void LocalDatabase::GetLast(const DatabasePath& path, std::string_view orderBy, size_t limit,
                            Answer<std::vector<Child>> done) {
    Serve(std::move(done), [&](JsonTree tree) {
        if (orderBy != JsonTree::INDEXED_KEY) throw std::invalid_argument("there is no index on that key");
        return tree.GetLast(path, limit);
    });
}
