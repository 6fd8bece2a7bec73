/*
 * Turns the text value of a package row into amounts of coins and boosters, and judges whether a
 * row is well formed. Both cut the value at '_' into parts and each part at '|' into pieces. Parse
 * is lenient and keeps what it can read, while IsSound wants the exact shape, so a value can parse
 * to something and still not be sound.
 */
#include "game/monetisation/packages/package_data.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "game/board/boosters/booster_type.h"
#include "game/framework/utils/text.h"

namespace {

constexpr size_t TOTAL_BOOSTER = 6;

}  // namespace

Bundle Bundle::Parse(std::string_view value) {
    using Cellvane::BoosterType;
    using Quendal::GameFramework::ParseInteger;
    using Quendal::GameFramework::Split;

    Bundle bundle;
    const std::vector<std::string_view> parts = Split(value, '_');
    const std::vector<std::string_view> gold = Split(parts[0], '|');
    // "G|500" splits into "G" and "500", so Gold becomes 500. A lone "G" has no second piece and
    // leaves 0.
    if (parts[0].find('G') != std::string_view::npos && gold.size() > 1)
        bundle.Gold = ParseInteger(gold[1]).value_or(0);
    // The loop reads up to parts[6], so it needs at least seven parts. Parts after the seventh are
    // ignored.
    if (parts.size() <= TOTAL_BOOSTER) return bundle;

    for (size_t i = 1; i <= TOTAL_BOOSTER; ++i) {
        const std::vector<std::string_view> pieces = Split(parts[i], '|');
        if (pieces.size() < 2) continue;
        const std::optional<int> type = ParseInteger(pieces[0]);
        const std::optional<int> amount = ParseInteger(pieces[1]);
        // Only the amount needs this check: an absent type equals none of the numbers below.
        if (!amount) continue;
        // The type decides, not the part's position. A later part of the same type replaces the
        // amount, it does not add to it.
        if (type == static_cast<int>(BoosterType::HAMMER)) bundle.Hammer = *amount;
        if (type == static_cast<int>(BoosterType::SWAP)) bundle.Swap = *amount;
        if (type == static_cast<int>(BoosterType::REFRESH)) bundle.Refresh = *amount;
    }
    return bundle;
}

bool PackageData::IsSound() const {
    using Quendal::GameFramework::ParseInteger;
    using Quendal::GameFramework::Split;

    // An empty mark accepts any whole number as the first piece. There must be exactly two pieces,
    // so "G|500|1" fails.
    const auto isAmount = [](std::string_view text, std::string_view mark, int most) {
        const std::vector<std::string_view> pieces = Split(text, '|');
        const std::optional<int> amount = pieces.size() == 2 ? ParseInteger(pieces[1]) : std::nullopt;
        return (mark.empty() ? ParseInteger(pieces[0]).has_value() : pieces[0] == mark) && amount &&
               *amount >= 0 && *amount <= most;
    };
    const std::vector<std::string_view> parts = Split(Value, '_');
    if (PackageName.empty() || !isAmount(parts[0], "G", MAX_GOLD)) return false;
    if (parts.size() == 1) return true;
    return parts.size() == TOTAL_BOOSTER + 1 &&
           std::all_of(parts.begin() + 1, parts.end(),
                       [&](std::string_view part) { return isAmount(part, "", MAX_BOOSTERS); });
}

void from_json(const nlohmann::json& in, PackageData& package) {
    ReadField(in, "BundleName", package.BundleName);
    ReadField(in, "PackageName", package.PackageName);
    ReadField(in, "Value", package.Value);
}
