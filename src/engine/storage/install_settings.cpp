/*
 * Answers typed questions about settings.json. The parsed file is kept once per run; each getter
 * fetches its member through one helper and converts it only if the JSON type fits.
 */
#include "engine/storage/install_settings.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/data_folder.h"

namespace {

struct SettingsFile {
    SettingsFile() {
        try {
            members = ParseJson(Use<DataFolder>().Read("settings.json").value_or(""));
        } catch (const std::exception&) {
            // The parser's message quotes the file, which holds the access word.
            Log::Error("settings.json is missing or not JSON; every setting has its default");
        }
    }

    // Stays null after a failed parse. Looking up a key in JSON that is not an object finds
    // nothing, so each getter then gives its fallback.
    nlohmann::json members;
};

nlohmann::json Member(std::string_view key) {
    const nlohmann::json& members = PerRun<SettingsFile>().members;
    const auto member = members.find(std::string(key));
    return member == members.end() ? nlohmann::json() : *member;
}

}  // namespace

std::string InstallSettings::Text(std::string_view key, std::string_view fallback) {
    const nlohmann::json member = Member(key);
    return member.is_string() ? member.get<std::string>() : std::string(fallback);
}

// Integers count as numbers: 3 gives 3.0, while the text "3" gives the fallback.
double InstallSettings::Number(std::string_view key, double fallback) {
    const nlohmann::json member = Member(key);
    return member.is_number() ? member.get<double>() : fallback;
}

bool InstallSettings::Flag(std::string_view key, bool fallback) {
    const nlohmann::json member = Member(key);
    return member.is_boolean() ? member.get<bool>() : fallback;
}

std::string InstallSettings::AppId() {
    return Text("appId", "com.quendal.cellvane");
}
