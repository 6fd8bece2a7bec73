#pragma once

#include <filesystem>
#include <string>

/// The data files and the asset pack, found from where the running program lies.
std::filesystem::path ShippedData();
/// Throws when they are not there.
void RequireShippedData();

/// The folder of the user's data files: $XDG_DATA_HOME, or ~/.local/share where that is unset, empty or
/// relative, as the XDG rules have it. The arguments are the values of XDG_DATA_HOME and HOME, or null.
/// Throws when neither gives a folder.
std::filesystem::path UserDataFolder(const char* dataHome, const char* home);

/// Where a file is, as its player reads it: its folder, from ~ where it is under `home`, and its name.
std::string PlaceForPeople(const std::filesystem::path& file, const char* home);

// The files of a device's storage. Both hosts use these names, so the driver can open a desktop game's save.
inline constexpr const char* SAVE_FILE = "save.db";
inline constexpr const char* ONLINE_FILE = "online.db";
