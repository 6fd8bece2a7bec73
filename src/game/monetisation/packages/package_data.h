#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// The coins and boosters of a product.
struct Bundle {
    int Gold = 0;
    int Refresh = 0;
    int Hammer = 0;
    int Swap = 0;

    /// Reads a value such as "G|500_0|2_1|2_2|2_3|0_4|0_5|0": the coins, then six parts of booster type and
    /// amount. With fewer parts it holds only the coins, and a piece that is no number counts as nothing.
    static Bundle Parse(std::string_view value);

    bool operator==(const Bundle&) const = default;
};

/// A row of the package table.
struct PackageData {
    /// The most coins, and of each booster, that a row of the remote table may give.
    static constexpr int MAX_GOLD = 100'000'000;
    static constexpr int MAX_BOOSTERS = 999;

    /// Whether a row from outside says plainly what the product holds: it has a name, and its value is the
    /// coins alone or with six parts of booster type and amount, each a number from 0 to its most.
    bool IsSound() const;

    std::string BundleName;
    /// The product's name in the store's catalogue.
    std::string PackageName;
    /// See Bundle::Parse.
    std::string Value;
};

void from_json(const nlohmann::json& in, PackageData& package);
