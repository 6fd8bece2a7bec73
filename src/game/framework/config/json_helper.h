#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/task.h"

/// Tables by key: the remote configuration's text when there is one that parses, and otherwise the data
/// folder's file KEY.dat. Nothing is cached. For source files only, as it brings the JSON library with it.
namespace JsonHelper {

/// The file's text, or the empty text. Ends on a later frame.
Task<std::string> LoadLocalConfig(std::string fileName);
std::string LoadRemoteConfig(std::string_view remoteKey);

/// Hands `parse` the text of the key, if it has any. What `parse` throws at the remote text is logged, and
/// the file is tried; what it throws at the file is the caller's to catch.
Task<> ParseConfig(std::string remoteKey, bool wantLocal, std::function<void(const std::string&)> parse);

/// Reads {"Items": [record, …]}.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return ParseJson(json).at("Items").get<std::vector<T>>();
}

/// One record; nothing when the key has no text. With `wantLocal`, only the file counts.
template <class T>
Task<std::optional<T>> ConvertJsonToConfig(std::string remoteKey, bool wantLocal) {
    std::optional<T> record;
    co_await ParseConfig(remoteKey, wantLocal,
                         [&](const std::string& text) { record = ParseJson(text).get<T>(); });
    co_return record;
}

/// The same for an array of records.
template <class T>
Task<std::optional<std::vector<T>>> ConvertJsonToConfigs(std::string remoteKey, bool wantLocal) {
    std::optional<std::vector<T>> records;
    co_await ParseConfig(remoteKey, wantLocal, [&](const std::string& text) { records = FromJson<T>(text); });
    co_return records;
}

}  // namespace JsonHelper

/// A list that is stored as {"list": […]}.
template <class T>
struct SerializableList {
    friend void from_json(const nlohmann::json& in, SerializableList& out) {
        ReadField(in, "list", out.list);
    }
    friend void to_json(nlohmann::json& out, const SerializableList& in) { out["list"] = in.list; }

    std::vector<T> list;
};
