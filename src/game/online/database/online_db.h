#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/task.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "services/database/database.h"

/// The door to the online database for the player's record and the account links. Whatever it waits for has
/// a time-out, in seconds of game time, and nothing is tried twice.
class OnlineDB : public SingletonMonoNoAutoGen<OnlineDB> {
public:
    /// The time-out that callers give a read, or a write that they wait for.
    static constexpr int REQUEST_TIME_OUT = 3;

    /// JSON texts by the text of their path.
    using Values = std::map<std::string, std::string>;

    static Database& MDBRef() { return Use<Database>(); }
    static DatabasePath GetChild(std::string_view path) { return DatabasePath::Parse(path); }

    // Nobody learns how these writes end.
    void SetValueAsync(const DatabasePath& path, const nlohmann::json& value);
    void SetRawJsonValueAsync(const DatabasePath& path, std::string json);
    /// All or none; `done`, if there is one, learns which, unless the answer never comes.
    void WriteAsync(std::vector<Database::Change> changes, std::function<void(bool)> done = nullptr);
    void UpdateChildAsync(const Values& values);

    /// The JSON text at the path, which is empty when it holds no value. Nothing means that the read failed
    /// or timed out, and that there may well be a value.
    Task<std::optional<std::string>> GetJsonValue(DatabasePath path, int timeOut);
    /// The same read, with a line in the log. A text keeps its quotes.
    Task<std::optional<std::string>> GetStringValue(DatabasePath path, int timeOut);

    // These answer whether the change is known to have been made. After a time-out it may still be.
    Task<bool> StoreJsonValue(DatabasePath path, std::string json, int timeOut);
    Task<bool> Store(Database::Change change, int timeOut);
    /// All or none.
    Task<bool> Store(std::vector<Database::Change> changes, int timeOut);
    Task<bool> RemoveEntry(DatabasePath path, int timeOut);

private:
    Task<std::optional<bool>> Write(std::vector<Database::Change> changes, int timeOut);
};
