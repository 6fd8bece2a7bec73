/*
 * Turns numbers, times, money and Base64 into text or back, and adds a few sums for curves and
 * ranges. The functions hold no state of their own. Amounts and times are shortened by
 * whole-number division, so what does not fill a unit is dropped.
 */
#include "game/framework/utils/common_utils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <fmt/core.h>

#include "engine/storage/install_settings.h"

namespace Quendal::GameFramework {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
constexpr int DAY = 86400;

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string SitePage(std::string_view path) {
    return fmt::format("https://{}{}", InstallSettings::Text("siteHost", "quendal.example"), path);
}

}  // namespace

std::string CommonUtils::ConverDoubleToString(double value) {
    return fmt::format("{}", value);
}

double CommonUtils::TryGetDouble(std::string_view strValue, double defaultValue) {
    // The game never changes the C locale, so the decimal point is always '.'.
    const std::string text(strValue);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Nothing read, a number out of range, and the "inf" and "nan" that strtod accepts all give
    // the default.
    if (end == text.c_str() || errno == ERANGE || !std::isfinite(value)) return defaultValue;
    // strtod stops at the first character it cannot use: "12 " gives 12, but "12a" gives the
    // default.
    const bool onlySpaceAfter =
        std::all_of(static_cast<const char*>(end), text.c_str() + text.size(),
                    [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return onlySpaceAfter ? value : defaultValue;
}

Vec3 CommonUtils::GetBezierPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    // The four weights add up to 1. At t = 0 only p0 counts, at t = 1 only p3, and at 0.5 they are
    // 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

float CommonUtils::Map(float current, float minFrom, float maxFrom, float minTo, float maxTo) {
    // Not clamped: from 0..10 to 0..100, 5 gives 50 and 12 gives 120. The source bounds must
    // differ, since their distance is the divisor.
    return (current - minFrom) / (maxFrom - minFrom) * (maxTo - minTo) + minTo;
}

std::string CommonUtils::GetStoreUrl(std::string_view appId) {
    return fmt::format("https://{}/store/apps/details?id={}",
                       InstallSettings::Text("storeHost", "store.example"), appId);
}

std::string CommonUtils::GetTermsURL() {
    return SitePage("/term-conditions");
}

std::string CommonUtils::GetPrivacyURL() {
    return SitePage("/privacy-policy");
}

int CommonUtils::GetNthIndex(std::string_view s, char t, int n) {
    for (size_t i = 0; i < s.size(); ++i) {
        // Counts `n` down at each match, so the second '_' of "a_b_c" is found at 3. An `n` of
        // zero or less finds nothing.
        if (s[i] == t && n > 0 && --n == 0) return static_cast<int>(i);
    }
    return -1;
}

bool CommonUtils::FlipTheCoin() {
    return Random::Effects().Range(0, 100) >= 50;
}

std::string CommonUtils::ConvertMoney(int money) {
    // The largest limit comes first. Thousands run up to 9'999'999, which gives "9999K";
    // 10'000'000 gives "10M". Negative amounts pass every test and are written in full.
    if (money >= 1'000'000'000) return fmt::format("{}T", money / 1'000'000'000);
    if (money >= 10'000'000) return fmt::format("{}M", money / 1'000'000);
    if (money >= 10'000) return fmt::format("{}K", money / 1000);
    return std::to_string(money);
}

std::string CommonUtils::GetTimerString(int totalTimer) {
    const int total = std::max(totalTimer, 0);
    const int days = total / DAY;
    const int hours = total % DAY / HOUR;
    const int minutes = total % HOUR / MINUTE;
    const int seconds = total % MINUTE;
    if (days == 0 && hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    if (days == 0) return fmt::format("{}h {}m", hours, minutes);
    // With days, only the largest non-zero smaller unit is added: 86460 gives "1d 1m", and exactly
    // one day gives "1d 0s".
    if (hours > 0) return fmt::format("{}d {}h", days, hours);
    if (minutes > 0) return fmt::format("{}d {}m", days, minutes);
    return fmt::format("{}d {}s", days, seconds);
}

std::string CommonUtils::GetTimerOneLetterString(int totalTimer) {
    // The days are dropped before a unit is chosen, so 90000 gives "1h" and exactly two days give
    // "00".
    const int seconds = std::max(totalTimer, 0) % DAY;
    if (seconds >= HOUR) return fmt::format("{}h", seconds / HOUR);
    if (seconds >= MINUTE) return fmt::format("{:02}m", seconds / MINUTE);
    return fmt::format("{:02}", seconds);
}

std::string CommonUtils::FormatTimeWithOneLetter(int totalSeconds) {
    constexpr std::pair<int, char> TIME_UNITS[] = {{365 * DAY, 'y'}, {30 * DAY, 'M'}, {DAY, 'd'},
                                                   {HOUR, 'h'},      {MINUTE, 'm'},   {1, 's'}};
    // The units must stay in falling order, because the first that fits is taken: 119 gives "1m".
    // Zero and negative times fit none.
    for (const auto& [length, letter] : TIME_UNITS) {
        if (length <= totalSeconds) return fmt::format("{}{}", totalSeconds / length, letter);
    }
    return "0s";
}

std::string CommonUtils::EncodeBase64(std::string_view text) {
    std::string encoded;
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : text) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        // `count` is the number of bits not yet written. Used bits stay above them in `bits`, and
        // the mask with 63 cuts them off.
        for (count += 8; count >= 6; count -= 6) encoded += BASE64_DIGITS[bits >> (count - 6) & 63];
    }
    // The last bits are filled up with zeros on the right: "M" is 77, which leaves 01 after 'T',
    // so 010000 gives 'Q' and the result is "TQ==".
    if (count > 0) encoded += BASE64_DIGITS[bits << (6 - count) & 63];
    while (encoded.size() % 4 != 0) encoded += '=';
    return encoded;
}

std::optional<std::string> CommonUtils::DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are taken off; a further '=' is not among the digits and makes the text
    // invalid.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string decoded;
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const size_t value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        // Left-over bits are dropped: "TQ==" gives 12 bits, of which the upper 8 are 77, "M". The
        // cast to char discards older bits.
        for (count += 6; count >= 8; count -= 8) decoded += static_cast<char>(bits >> (count - 8));
    }
    return decoded;
}

}  // namespace Quendal::GameFramework
