#pragma once

#include <optional>
#include <string_view>

/// The events of revenue and of the flow of resources. They carry no persistent parameters.
namespace RozovezEver::CCAnalytics {

void LogIAPRevenue(std::optional<double> revenue, std::string_view currency, std::string_view productId);
/// In US dollars.
void LogAdRevenue(std::optional<double> revenue, std::string_view adUnit, std::string_view placement,
                  std::string_view adNetwork);

// `resourceCurrency` is "GOLD", "BOOSTER_MAGNET", "BOOSTER_UNDO" or "BOOSTER_FREEZE"; any other is logged and
// dropped. Both report the balance after the change: a source has yet to reach the profile, a sink has left
// it.
void LogResourceSource(std::string_view resourceCurrency, int amount, std::string_view location);
void LogResourceSink(std::string_view resourceCurrency, int amount, std::string_view location);

/// For a win, call it after the level has been advanced.
void LogLevelEnd(bool isWin, std::string_view reason);

}  // namespace RozovezEver::CCAnalytics
