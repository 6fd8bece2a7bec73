#pragma once

#include <string>
#include <string_view>

/// The settings of the installation: the members of settings.json in the data folder. A member that is
/// missing or of another type gives the fallback.
namespace InstallSettings {

std::string Text(std::string_view key, std::string_view fallback = {});
double Number(std::string_view key, double fallback = 0);
bool Flag(std::string_view key, bool fallback = false);

/// The application identifier, which is also the key of the player's record.
std::string AppId();

}  // namespace InstallSettings
