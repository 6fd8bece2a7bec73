/*
 * Builds the revenue, resource and level-end events and hands them straight to the framework's
 * LogEvent. Resource events share one path: the public source and sink calls differ only by a
 * flag, the currency name is resolved to a type and a current balance, and the record is then
 * built around that balance. Balance and level are read from the GameMaster at the moment of the
 * call, so the caller's timing decides what is reported.
 */
#include "game/analytics/events/cc_analytics.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/analytics/events/event_names.h"
#include "game/analytics/events/level_texts.h"
#include "game/flow/game_master.h"
#include "game/framework/analytics/analytics_helper.h"
#include "game/framework/utils/common_utils.h"

namespace RozovezEver::CCAnalytics {

using Cellvane::BoosterType;
using Quendal::GameFramework::AnalyticsHelper::LogEvent;
using namespace EventParams;

namespace {

struct Resource {
    std::string_view type;
    int64_t balance;
};

// Ties the reported currency names to the profile's booster types. The words on the two sides
// differ, so a lookup must go through this table: "BOOSTER_MAGNET" reads the amount of HAMMER.
constexpr std::pair<std::string_view, BoosterType> BOOSTER_CURRENCIES[] = {
    {"BOOSTER_MAGNET", BoosterType::HAMMER},
    {"BOOSTER_UNDO", BoosterType::SWAP},
    {"BOOSTER_FREEZE", BoosterType::REFRESH},
};

std::optional<Resource> FindResource(std::string_view resourceCurrency) {
    UserProfile& profile = GameMaster::Instance()->GetUserProfile();
    // Gold is handled apart from the table because its balance is the profile's in-game currency,
    // not a booster amount.
    if (resourceCurrency == "GOLD") return Resource{"Gold", profile.InGameCurrency()};
    for (const auto& [name, booster] : BOOSTER_CURRENCIES) {
        if (resourceCurrency == name) return Resource{"Booster", profile.GetBoosterData(booster).amount};
    }
    Log::Error("Invalid resource currency: {}", resourceCurrency);
    return std::nullopt;
}

// The balance is meant as the one after the change. With 200 gold in the profile, a source of 50
// is not yet added there, so 250 is sent. A sink of 50 has already brought the profile down to
// 150, so 150 is sent as it stands.
void LogResource(bool isSource, std::string_view resourceCurrency, int amount, std::string_view location) {
    const std::optional<Resource> resource = FindResource(resourceCurrency);
    if (!resource) return;
    Quendal::GameFramework::EventParams record{
        {LEVEL, LevelText()}, {NAME, resourceCurrency},
        {AMOUNT, amount},     {BALANCE, resource->balance + (isSource ? amount : 0)},
        {ITEM, location},     {ITEM_TYPE, resource->type}};
    // Only a source carries the booster parameter; a sink's record goes out without it.
    if (isSource) record.Set(BOOSTER, "");
    LogEvent(isSource ? TrackingEvents::RESOURCE_SOURCE : TrackingEvents::RESOURCE_SINK, std::move(record));
}

// Tells a missing revenue from a revenue of zero: zero is still converted to text like any other
// number.
std::string RevenueText(std::optional<double> revenue) {
    return revenue ? Quendal::GameFramework::CommonUtils::ConverDoubleToString(*revenue) : "";
}

}  // namespace

void LogIAPRevenue(std::optional<double> revenue, std::string_view currency, std::string_view productId) {
    LogEvent(
        TrackingEvents::IAP_SDK,
        {{LEVEL, LevelText()}, {VALUE, RevenueText(revenue)}, {CURRENCY, currency}, {PRODUCT_ID, productId}});
}

// The currency is fixed in the record, so an amount in another currency must be converted before
// the call.
void LogAdRevenue(std::optional<double> revenue, std::string_view adUnit, std::string_view placement,
                  std::string_view adNetwork) {
    LogEvent(TrackingEvents::AD_REVENUE_SDK, {{LEVEL, LevelText()},
                                              {AD_FORMAT, adUnit},
                                              {VALUE, RevenueText(revenue)},
                                              {CURRENCY, "USD"},
                                              {PLACEMENT, placement},
                                              {AD_NETWORK, adNetwork}});
}

void LogResourceSource(std::string_view resourceCurrency, int amount, std::string_view location) {
    LogResource(true, resourceCurrency, amount, location);
}

void LogResourceSink(std::string_view resourceCurrency, int amount, std::string_view location) {
    LogResource(false, resourceCurrency, amount, location);
}

void LogLevelEnd(bool isWin, std::string_view reason) {
    // A win has already moved the displayed level on, so one is taken off: after level 7 is won
    // the master shows 8, and 7 is reported. A loss leaves the level where it was, and 7 is sent
    // unchanged.
    const int level = GameMaster::Instance()->DisplayLevel() - (isWin ? 1 : 0);
    LogEvent(TrackingEvents::LEVEL_END,
             {{LEVEL, std::to_string(level)}, {SUCCESS, isWin ? "true" : "false"}, {REASON, reason}});
}

}  // namespace RozovezEver::CCAnalytics
