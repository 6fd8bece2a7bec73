#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/task.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "game/monetisation/packages/product_names.h"

/// Whether the no-ads products have a second tier, and their names in the first.
struct NoadsConfig {
    /// The tier is on only when this is 1.
    int IsCondition = 0;
    /// A position in the table of conditions.
    int ConditionID = 0;
    std::string REMOVE_ADS_DEFAULT = ProductNames::REMOVE_ADS;
    std::string DOUBLE_PACK_DEFAULT = ProductNames::DOUBLE_PACK;
};

/// From which day or level the second tier is sold, and its names.
struct ConditionConfig {
    int ID = 0;
    int DayCondition = 3;
    int LevelCondition = 100;
    std::string REMOVE_ADS_NEW = "Remove Ads Tier 5";
    std::string DOUBLE_PACK_NEW = "Double Pack Tier 5";
};

void from_json(const nlohmann::json& in, NoadsConfig& config);
void from_json(const nlohmann::json& in, ConditionConfig& config);

/// Sells the no-ads products under other names to those who have played long enough.
class NoadsSystem : public SingletonMonoNoAutoGen<NoadsSystem> {
public:
    /// Replaces the scene's record, and then the condition, with the configured ones.
    Task<> Initialize();
    /// Takes the condition at that position of the table, if there is one.
    Task<> SetCondition(int index);

    /// The name under which the product is sold to this player.
    std::string ChangePackageName(const std::string& productName, bool isPackTest) const;
    bool IsPassCondition() const;
    bool IsPassConditionTime() const;
    bool IsPassConditionLevel(int level) const { return level >= _condition.LevelCondition; }

    int CountCondition() const { return static_cast<int>(_configsCondition.size()); }
    bool IsCondition() const { return configNoAds.IsCondition == 1; }
    int ConditionID() const { return configNoAds.ConditionID; }
    const std::string& REMOVE_ADS_DEFAULT() const { return configNoAds.REMOVE_ADS_DEFAULT; }
    const std::string& DOUBLE_PACK_DEFAULT() const { return configNoAds.DOUBLE_PACK_DEFAULT; }
    const std::string& REMOVE_ADS_NEW() const { return _condition.REMOVE_ADS_NEW; }
    const std::string& DOUBLE_PACK_NEW() const { return _condition.DOUBLE_PACK_NEW; }

    std::string remoteKeyNoads = "NoadsConfig";
    std::string remoteKeyCondition = "ConditionConfig";
    NoadsConfig configNoAds;

private:
    std::vector<ConditionConfig> _configsCondition;
    ConditionConfig _condition;
};
