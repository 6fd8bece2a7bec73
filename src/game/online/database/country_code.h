#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"

class UserProfile;

// A country code names a leaderboard, and is two capital letters. The empty text stands for none.

/// The text in capitals, if it is two letters.
std::string ToCountryCode(std::string_view text);
std::string CountryOf(const UserProfile& profile);
/// Asks the geolocation service, for as long as that takes.
Task<std::string> GetCountryCode();
