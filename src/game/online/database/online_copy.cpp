/*
 * Reads what the database holds for one data id, in steps that wait for one another: the record,
 * the entry on the global board, and then the stamp of the install's last change. A read that
 * fails ends the whole with nothing, so that a failure is never taken for a missing value. A
 * record that cannot be parsed ends it too, while such an entry is logged and left unset.
 */
#include "game/online/database/online_copy.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/online/database/online_db.h"
#include "game/online/database/online_paths.h"

namespace {

// No database instance gives the same answer as a failed read. An empty text is another answer:
// the read went well and found no value.
Task<std::optional<std::string>> ReadText(DatabasePath path) {
    OnlineDB* database = OnlineDB::Instance();
    if (!database) co_return std::nullopt;
    co_return co_await database->GetJsonValue(path, OnlineDB::REQUEST_TIME_OUT);
}

}  // namespace

Task<std::optional<OnlineCopy>> OnlineCopy::Read(std::string dataID, std::string installID) {
    OnlineCopy copy;
    copy.dataID = dataID;

    const auto recordText = co_await ReadText(OnlinePaths::User(dataID));
    if (!recordText) co_return std::nullopt;
    copy.recordText = *recordText;
    try {
        if (!recordText->empty()) copy.record = OnlineData::Parse(*recordText);
        if (copy.record && !copy.record->unreadable.empty())
            Log::Warning(
                "[OnlineDB] The record of {} holds members of a type that this version does not read, "
                "which it leaves as they are: {}",
                dataID, fmt::join(copy.record->unreadable, ", "));
    } catch (const std::exception& error) {
        Log::Error("[OnlineDB] The record of {} cannot be read: {}", dataID, error.what());
        co_return std::nullopt;
    }

    const auto entryText = co_await ReadText(OnlinePaths::Board(OnlinePaths::GLOBAL_BOARD).Child(dataID));
    if (!entryText) co_return std::nullopt;
    try {
        if (!entryText->empty()) copy.entry = HighscoreEntryInfo::Parse(*entryText);
    } catch (const std::exception& error) {
        Log::Error("[Get Entry Error]====={}", error.what());
    }

    // Without a record there is no change to look up, and without an install id no path to look
    // under.
    if (copy.record && !installID.empty()) {
        const auto landed = co_await ReadText(OnlinePaths::Writers(dataID).Child(installID));
        if (!landed) co_return std::nullopt;
        // Read as a view, as all JSON is, so that the program holds one parser and not two.
        const nlohmann::json stamp = nlohmann::json::parse(std::string_view(*landed), nullptr, false);
        // The parse does not throw, so an empty text gives a discarded value, which is no string,
        // and landedSync stays empty.
        if (stamp.is_string()) copy.landedSync = stamp.get<std::string>();
    }
    co_return copy;
}
