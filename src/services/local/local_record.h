#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// What the local services keep on the device. It is written at once and apart from the game's own records,
/// as a hosted service's storage would be, so that a crash can come between the two.
namespace LocalRecord {

/// Hands the stored record, if there is one, to `read`. One that does not parse, or at which `read` throws,
/// is set aside.
void Load(std::string_view name, const std::function<void(const nlohmann::json&)>& read);
/// A failure is logged.
bool Save(std::string_view name, const nlohmann::json& record);

/// The id stored under `name`, or the empty text.
std::string FindId(std::string_view name);
/// The id stored under `name`, made at random the first time. Empty when it could not be stored.
std::string EnsureId(std::string_view name);

}  // namespace LocalRecord
