#pragma once

#include <string_view>

/// The names of the products that rules depend on. They are those of the store's catalogue.
namespace ProductNames {

inline constexpr const char* REMOVE_ADS = "Remove Ads";
inline constexpr const char* DOUBLE_PACK = "Double Pack";
inline constexpr const char* NO_ADS_BUNDLE = "No Ads Bundle";
inline constexpr const char* BEGINNER_BUNDLE = "Beginers Bundle";
inline constexpr const char* DAILY_OFFER = "Daily Offer";
inline constexpr const char* WEEKLY_BUNDLE = "Weekly Bundle";
inline constexpr const char* LEGENDARY_BUNDLE = "Legendary Bundle";
inline constexpr const char* SMALL_GOLDS = "Small Golds Package";

/// These two are followed by a number.
inline constexpr const char* SPECIAL_OFFER = "Special Offer ";
inline constexpr const char* EXTRA_OFFER = "Extra Special Offer";

/// Whether `name` is the product `family` or one of its tiers or numbers.
constexpr bool IsOf(std::string_view name, std::string_view family) {
    return name.find(family) != std::string_view::npos;
}

}  // namespace ProductNames
