/*
 * Runs each database request at once on a JsonTree over the online store, then hands the outcome
 * to the caller through ServiceSwitches. Requests pass through Serve, which logs an exception and
 * turns it into an empty result.
 */
#include "services/local/online/local_database.h"

#include <stdexcept>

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
        // Checked before the request runs, so a database set to fail or hang neither reads nor
        // writes the store.
        if (switches.Mode(ServiceId::Database) == ServiceMode::Ok)
            result = request(JsonTree(Use<OnlineStore>().records));
    } catch (const std::exception& error) {
        Log::Error("[Database] A request has failed: {}", error.what());
    }
    const Action answer = [done = std::move(done), result = std::move(result)] { done(result); };
    // Both outcomes share one callback, since an empty result already tells of failure.
    switches.Answer(ServiceId::Database, answer, answer);
}

}  // namespace

void LocalDatabase::Write(const std::vector<Change>& changes, std::function<void(bool)> done) {
    const auto tell = [done = std::move(done)](std::optional<bool> written) {
        if (done) done(written.has_value());
    };
    // Capturing by reference holds because Serve calls the request before it returns.
    Serve<bool>(tell, [&](JsonTree tree) {
        tree.Write(changes);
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
