#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// JSON records by key on the device's storage. Every write also carries whatever else is due, changed
/// preferences included, in one atomic batch: the storage always holds a state that the game was in. When
/// writes happen is the rule of engine/storage/lasting_state.h.
namespace SaveStore {

/// Hands the stored record to `read` and answers true. A record that does not parse, or at which `read`
/// throws, is set aside under another key and counts as absent.
bool Load(std::string_view key, const std::function<void(const nlohmann::json&)>& read);

template <class Record>
std::optional<Record> Load(std::string_view key) {
    std::optional<Record> record;
    Load(key, [&](const auto& json) { record = json.template get<Record>(); });
    return record;
}

/// Replaces the record and commits. After a failure, which is logged, the record stays due.
bool Save(std::string_view key, const nlohmann::json& record);

/// Replaces the record, to be written by the next commit: at the latest at the end of this frame.
void Stage(std::string_view key, const nlohmann::json& record);

/// Writes all that is due now, and answers whether nothing is due any more. It also runs by itself at the
/// end of each frame in which something changed, and when the application is paused or quits. A commit that
/// is asked for is a quiet moment (a won level, a pause, a quit), at which the storage settles.
bool Commit();

}  // namespace SaveStore
