#include "game/monetisation/packages/package_data.h"

#include <charconv>

#include "engine/core/json.h"
#include "game/board/boosters/booster_type.h"

namespace {

constexpr size_t TOTAL_BOOSTER = 6;

}  // namespace

std::vector<std::string_view> PackageText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> PackageText::ParseInt(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    int number = 0;
    const auto result = std::from_chars(text.data() + first + (text[first] == '+' ? 1 : 0), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

Bundle Bundle::Parse(std::string_view value) {
    using Cellvane::BoosterType;
    using PackageText::ParseInt;
    using PackageText::Split;

    Bundle bundle;
    const std::vector<std::string_view> parts = Split(value, '_');
    const std::vector<std::string_view> gold = Split(parts[0], '|');
    if (parts[0].find('G') != std::string_view::npos && gold.size() > 1)
        bundle.Gold = ParseInt(gold[1]).value_or(0);
    if (parts.size() <= TOTAL_BOOSTER) return bundle;

    for (size_t i = 1; i <= TOTAL_BOOSTER; ++i) {
        const std::vector<std::string_view> pieces = Split(parts[i], '|');
        if (pieces.size() < 2) continue;
        const std::optional<int> type = ParseInt(pieces[0]);
        const std::optional<int> amount = ParseInt(pieces[1]);
        if (!amount) continue;
        if (type == static_cast<int>(BoosterType::Hammer)) bundle.Hammer = *amount;
        if (type == static_cast<int>(BoosterType::Swap)) bundle.Swap = *amount;
        if (type == static_cast<int>(BoosterType::Refresh)) bundle.Refresh = *amount;
    }
    return bundle;
}

void from_json(const nlohmann::json& in, PackageData& package) {
    ReadField(in, "BundleName", package.BundleName);
    ReadField(in, "PackageName", package.PackageName);
    ReadField(in, "Value", package.Value);
}
