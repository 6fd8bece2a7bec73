#pragma once

#include <filesystem>

/// The data files and the asset pack, found from where the running program lies.
std::filesystem::path ShippedData();
/// Throws when they are not there.
void RequireShippedData();

// The files of a device's storage. Both hosts use these names, so the driver can open a desktop game's save.
inline constexpr const char* SAVE_FILE = "save.db";
inline constexpr const char* ONLINE_FILE = "online.db";
