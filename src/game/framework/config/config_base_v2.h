#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace Quendal::GameFramework {

/// Visits the members of a JSON object. Throws at any other text.
void ForEachJsonMember(std::string_view json,
                       const std::function<void(const std::string&, const nlohmann::json&)>& visit);

/// The base of a table of records by text key. T is read by its own from_json.
template <class T>
class ConfigBaseV2 {
public:
    using Records = std::map<std::string, T, std::less<>>;

    /// Null when there is no such record.
    const T* operator[](std::string_view key) const {
        if (!records) return nullptr;
        const auto found = records->find(key);
        return found == records->end() ? nullptr : &found->second;
    }
    /// Does nothing before the table is loaded.
    void Set(const std::string& key, T record) {
        if (records) records->insert_or_assign(key, std::move(record));
    }
    int Count() const { return records ? static_cast<int>(records->size()) : 0; }

    /// Replaces the records by those of a JSON object, or throws and leaves them as they are.
    void LoadData(std::string_view jsonData) {
        Records loaded;
        ForEachJsonMember(jsonData, [&](const std::string& key, const nlohmann::json& record) {
            from_json(record, loaded[key]);
        });
        records = std::move(loaded);
    }

    /// Absent until loaded.
    std::optional<Records> records;

protected:
    ConfigBaseV2() = default;
};

}  // namespace Quendal::GameFramework
