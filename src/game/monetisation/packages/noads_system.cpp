/*
 * Loads the settings for the ad-removal products and chooses the product name to sell. Initialize
 * reads the general config and, if conditions are on, one entry of the condition table;
 * ChangePackageName then picks between the default and the new names by the player's day or level.
 */
#include "game/monetisation/packages/noads_system.h"

#include <utility>

#include "engine/core/json.h"
#include "game/analytics/history/tracking_history_helper.h"
#include "game/flow/game_master.h"
#include "game/framework/config/json_helper.h"
#include "game/monetisation/offers/offer_gates.h"

// The json library finds this by argument-dependent lookup, so it must stay in the namespace of
// its config type.
void from_json(const nlohmann::json& in, NoadsConfig& config) {
    ReadField(in, "IsCondition", config.IsCondition);
    ReadField(in, "ConditionID", config.ConditionID);
    ReadField(in, "REMOVE_ADS_DEFAULT", config.REMOVE_ADS_DEFAULT);
    ReadField(in, "DOUBLE_PACK_DEFAULT", config.DOUBLE_PACK_DEFAULT);
}

void from_json(const nlohmann::json& in, ConditionConfig& config) {
    ReadField(in, "ID", config.ID);
    ReadField(in, "DayCondition", config.DayCondition);
    ReadField(in, "LevelCondition", config.LevelCondition);
    ReadField(in, "REMOVE_ADS_NEW", config.REMOVE_ADS_NEW);
    ReadField(in, "DOUBLE_PACK_NEW", config.DOUBLE_PACK_NEW);
}

Task<> NoadsSystem::Initialize() {
    // If no config comes back, configNoAds keeps the values it had.
    if (auto config = co_await JsonHelper::ConvertJsonToConfig<NoadsConfig>(remoteKeyNoads, false))
        configNoAds = std::move(*config);
    if (IsCondition()) co_await SetCondition(ConditionID());
}

Task<> NoadsSystem::SetCondition(int index) {
    auto table = co_await JsonHelper::ConvertJsonToConfigs<ConditionConfig>(remoteKeyCondition, false);
    _configsCondition = std::move(table).value_or(std::vector<ConditionConfig>());
    // The index is a position counted from 0 and is not matched against the entry's ID. Outside
    // the table, or with an empty one, _condition stays as it was.
    if (index >= 0 && index < CountCondition()) _condition = _configsCondition[index];
}

std::string NoadsSystem::ChangePackageName(const std::string& productName, bool isPackTest) const {
    using namespace ProductNames;
    if (isPackTest && GameMaster::Instance()->Offers().EnablePackTest()) return productName;
    // One empty name among the four turns the exchange off for both products, so they are never
    // switched separately.
    if (REMOVE_ADS_NEW().empty() || REMOVE_ADS_DEFAULT().empty() || DOUBLE_PACK_NEW().empty() ||
        DOUBLE_PACK_DEFAULT().empty()) {
        return productName;
    }
    if (IsOf(productName, REMOVE_ADS)) return IsPassCondition() ? REMOVE_ADS_NEW() : REMOVE_ADS_DEFAULT();
    if (IsOf(productName, DOUBLE_PACK)) return IsPassCondition() ? DOUBLE_PACK_NEW() : DOUBLE_PACK_DEFAULT();
    return productName;
}

bool NoadsSystem::IsPassCondition() const {
    // Either the day or the level is enough.
    return IsCondition() &&
           (IsPassConditionTime() || IsPassConditionLevel(GameMaster::Instance()->CurrentLevel()));
}

bool NoadsSystem::IsPassConditionTime() const {
    // The day itself counts: a DayCondition of 3 passes from CurrentDay 3 on.
    return RozovezEver::TrackingHistoryHelper::Instance().CurrentDay() >= _condition.DayCondition;
}
