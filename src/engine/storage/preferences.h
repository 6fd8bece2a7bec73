#pragma once

#include <string>
#include <string_view>

/// Small values by key. A change reaches the storage with the save store's next commit. Reading a key as
/// another type than it was written with gives the fallback.
namespace Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// As SetInt, for a count that changes by the second, such as the time played: it goes with the next commit,
/// but calls for none of its own.
void SetTally(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

}  // namespace Preferences
