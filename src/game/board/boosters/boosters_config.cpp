#include "game/board/boosters/boosters_config.h"

#include "engine/core/json.h"
#include "game/framework/config/json_helper.h"

void from_json(const nlohmann::json& in, BoosterConfig& row) {
    ReadField(in, "ID", row.ID);
    ReadField(in, "Name", row.Name);
    ReadField(in, "UnlockLevel", row.UnlockLevel);
    ReadField(in, "Price", row.Price);
    ReadField(in, "Value", row.Value);
    ReadField(in, "DefaultValue", row.DefaultValue);
    ReadField(in, "OfferAmount", row.OfferAmount);
    ReadField(in, "Weight", row.Weight);
}

Task<> BoostersConfig::Initialize() {
    if (auto rows = co_await JsonHelper::ConvertJsonToConfigs<BoosterConfig>(remoteKey, false))
        _configs = std::move(*rows);
}

int BoostersConfig::GetUnlockedBoosterID(int level) const {
    for (const BoosterConfig& row : _configs) {
        if (row.UnlockLevel == level) return row.ID;
    }
    return -1;
}

int BoostersConfig::GetTotalWeight(int currentLevel) const {
    int total = 0;
    for (const BoosterConfig& row : _configs) {
        if (row.UnlockLevel > currentLevel) break;
        total += row.Weight;
    }
    return total;
}
