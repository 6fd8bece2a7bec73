#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/framework/utils/extension_helper.h"

/// Small operations that belong to no class. The readers of the data folder are in config/data_files.h.
namespace Quendal::GameFramework::CommonUtils {

/// The shortest text that reads back as the same number, whatever the locale.
std::string ConverDoubleToString(double value);
/// `defaultValue` unless the whole text, white space aside, is a finite number.
double TryGetDouble(std::string_view strValue, double defaultValue);

/// A point of the cubic curve; `t` is not clamped.
Vec3 GetBezierPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
float Map(float current, float minFrom, float maxFrom, float minTo, float maxTo);

// On the hosts of the settings "storeHost" and "siteHost".
std::string GetStoreUrl(std::string_view appId);
std::string GetTermsURL();
std::string GetPrivacyURL();

template <class Array>
bool IsIndexValid(int index, const Array& array) {
    return index >= 0 && static_cast<size_t>(index) < std::size(array);
}
/// Where `t` occurs for the n-th time, counting from 1, or -1.
int GetNthIndex(std::string_view s, char t, int n);

bool FlipTheCoin();
/// Shuffles with a generator seeded from the clock.
template <class Array>
void Shuffle(Array& array) {
    Random random(static_cast<uint64_t>(Time::RealSeconds() * 1e6) +
                  static_cast<int64_t>(Time::UtcSeconds()));
    ExtensionHelper::Shuffle(random, array);
}

/// "9990", "10K", "12M", "1T".
std::string ConvertMoney(int money);
/// "02:05", "1h 2m", "1d 1h".
std::string GetTimerString(int totalTimer);
/// "45", "02m", "3h"; whole days are left out.
std::string GetTimerOneLetterString(int totalTimer);
/// The largest unit that fits: "1m", "2d", "1y".
std::string FormatTimeWithOneLetter(int totalSeconds);

std::string EncodeBase64(std::string_view text);
/// Nothing when the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

constexpr bool is_iOS_14_or_higher() {
    return false;
}
constexpr bool is_iOS_14_5_or_higher() {
    return false;
}

}  // namespace Quendal::GameFramework::CommonUtils
