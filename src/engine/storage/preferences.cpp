/*
 * Keeps ints, floats and texts in one map per run and saves them together as a single JSON record.
 * The table fills itself from the save store when it is created; setters change the map and raise
 * a flag, and the save store calls back to stage the whole record at a commit. Getters read only
 * the map, so a new value is seen before it is stored.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/save_store.h"

namespace {

constexpr std::string_view RECORD_KEY = "preferences";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

float FiniteFloat(double number) {
    // The comparison is negated so that NaN, which compares false, is refused too. 1e39 also
    // throws, as the largest float is about 3.4e38.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        throw std::out_of_range("a number does not fit a float");
    return static_cast<float>(number);
}

/// Value by value: one that does not fit its type is dropped, so that its key gives the fallback, and all
/// others are kept.
Values ReadValues(const nlohmann::json& record) {
    Values values;
    // A record that is not an object throws here, outside the inner try, so SaveStore::Load sets
    // all of it aside. Members of other types, such as true or null, are passed over without a
    // message.
    for (const auto& [key, value] : record.get_ref<const nlohmann::json::object_t&>()) {
        try {
            if (value.is_number_integer()) values[key] = JsonToInt(value);
            if (value.is_number_float()) values[key] = FiniteFloat(value.get<double>());
            if (value.is_string()) values[key] = value.get<std::string>();
        } catch (const std::exception& error) {
            Log::Error("[Storage] The preference {} cannot be read and takes its default: {}", key,
                       error.what());
        }
    }
    return values;
}

/// All preferences, kept as one record.
struct Table {
    Table() {
        SaveStore::Load(RECORD_KEY, [this](const nlohmann::json& record) { values = ReadValues(record); });
    }

    void Stage() {
        if (!changed && !tallied) return;
        // Cleared before the write is known to work, which is enough because a failed commit keeps
        // the staged record in its batch.
        changed = tallied = false;
        auto record = nlohmann::json::object();
        for (const auto& entry : values) {
            std::visit([&](const auto& value) { record[entry.first] = value; }, entry.second);
        }
        SaveStore::Stage(RECORD_KEY, record);
    }

    Values values;
    bool changed = false;
    /// Changed by a tally, which waits for a commit.
    bool tallied = false;
    Subscription held = SaveStore::Hold([this] { return changed; }, [this] { Stage(); });
};

template <class T>
T Get(std::string_view key, T fallback) {
    const Values& values = PerRun<Table>().values;
    const auto entry = values.find(key);
    // The type must match exactly: a key set as the int 3 gives GetFloat its fallback, not 3.0.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value, bool tally = false) {
    auto& table = PerRun<Table>();
    // An equal value raises no flag and costs no write. Values of different types are unequal, so
    // int 1 replaced by float 1 counts as a change.
    if (const auto entry = table.values.find(key); entry == table.values.end()) {
        table.values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    (tally ? table.tallied : table.changed) = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return PerRun<Table>().values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetTally(std::string_view key, int value) {
    Set(key, value, true);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
