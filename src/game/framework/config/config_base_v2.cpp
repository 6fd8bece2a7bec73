/*
 * Parses a text and hands each member of its object to a visitor.
 */
#include "game/framework/config/config_base_v2.h"

#include "engine/core/json.h"

void Quendal::GameFramework::ForEachJsonMember(
    std::string_view json, const std::function<void(const std::string&, const nlohmann::json&)>& visit) {
    // The object is a copy of its own, so it outlives the temporary it was parsed into.
    for (const auto& [key, value] : ParseJson(json).get<nlohmann::json::object_t>()) visit(key, value);
}
