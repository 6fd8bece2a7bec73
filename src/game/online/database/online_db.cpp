/*
 * Hands reads and writes to the Database, either without waiting or as tasks that wait up to a
 * time-out. A waiting call makes a Future, gives its setter to the database as the callback, and
 * awaits the answer. The Store functions and RemoveEntry share the private Write, which still
 * tells a time-out from a refusal; they log the first and answer false to both.
 */
#include "game/online/database/online_db.h"

#include "engine/core/activity.h"
#include "engine/core/future.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

void OnlineDB::SetValueAsync(const DatabasePath& path, const nlohmann::json& value) {
    SetRawJsonValueAsync(path, DumpJson(value));
}

void OnlineDB::SetRawJsonValueAsync(const DatabasePath& path, std::string json) {
    WriteAsync({{path, std::move(json)}});
}

void OnlineDB::WriteAsync(std::vector<Database::Change> changes, std::function<void(bool)> done) {
    MDBRef().Write(changes, std::move(done));
}

void OnlineDB::UpdateChildAsync(const Values& values) {
    std::vector<Database::Change> changes;
    // The values are JSON texts already, so they are passed on as they are. All go in one Write
    // call, not one call for each path.
    for (const auto& [path, json] : values) changes.push_back({GetChild(path), json});
    MDBRef().Write(changes, nullptr);
}

Task<std::optional<std::string>> OnlineDB::GetJsonValue(DatabasePath path, int timeOut) {
    // Held in the coroutine's frame, this lasts until the answer or the time-out, not just until
    // the first suspension.
    const Activity activity;
    const Future<std::optional<std::string>> read;
    MDBRef().Get(path, read.Setter());
    const auto answer = co_await read.Within(timeOut);
    if (!answer) Log::Warning("Timeout from reading: {}", path.Text());
    // There are two layers here: the outer is empty after a time-out, the inner when the read
    // itself failed. Both become nothing for the caller, and only the time-out is logged.
    co_return answer.value_or(std::nullopt);
}

Task<std::optional<std::string>> OnlineDB::GetStringValue(DatabasePath path, int timeOut) {
    Log::Debug("[OnlineDB] GetStringValue {}", path.Text());
    co_return co_await GetJsonValue(path, timeOut);
}

Task<bool> OnlineDB::StoreJsonValue(DatabasePath path, std::string json, int timeOut) {
    co_return co_await Store({std::move(path), std::move(json)}, timeOut);
}

Task<bool> OnlineDB::Store(Database::Change change, int timeOut) {
    co_return co_await Store(std::vector{std::move(change)}, timeOut);
}

Task<bool> OnlineDB::Store(std::vector<Database::Change> changes, int timeOut) {
    // The path is taken before the changes are moved away, since the log may need it after the
    // wait. An empty list has no front to ask.
    const std::string path = changes.empty() ? std::string() : changes.front().path.Text();
    const std::optional<bool> stored = co_await Write(std::move(changes), timeOut);
    if (!stored) Log::Warning("Timeout from writing: {}", path);
    co_return stored.value_or(false);
}

Task<bool> OnlineDB::RemoveEntry(DatabasePath path, int timeOut) {
    // Writing JSON null is how a value is removed. The path is copied, as the warning below still
    // uses it.
    const std::optional<bool> removed = co_await Write({{path, "null"}}, timeOut);
    if (!removed) Log::Warning("Timeout from delete entry: {}", path.Text());
    co_return removed.value_or(false);
}

// Nothing means that no answer came in time; a bool is the database's own answer.
Task<std::optional<bool>> OnlineDB::Write(std::vector<Database::Change> changes, int timeOut) {
    const Activity activity;
    const Future<bool> written;
    MDBRef().Write(changes, written.Setter());
    co_return co_await written.Within(timeOut);
}
