#include "game/monetisation/ads/ad_records.h"

#include <exception>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/framework/config/json_helper.h"

namespace {

template <class Record, class Reader>
Record LoadRemoteRecord(const std::string& key, std::string_view tag, Reader read) {
    const std::string text = JsonHelper::LoadRemoteConfig(key);
    if (text.empty()) return {};
    Log::Warning("{}{}", tag, text);
    try {
        Record record;
        read(ParseJson(text), record);
        return record;
    } catch (const std::exception& error) {
        Log::Error("{}{}", tag, error.what());
        return {};
    }
}

}  // namespace

namespace Quendal::GameFramework {

AdData AdData::LoadRemote() {
    return LoadRemoteRecord<AdData>("AdData", "[AdData]", [](const nlohmann::json& in, AdData& data) {
        ReadField(in, "BannerLevel", data.BannerLevel);
        ReadField(in, "InterstitialHighRevLevel", data.InterstitialHighRevLevel);
        ReadField(in, "AllInterstitialLevel", data.AllInterstitialLevel);
        ReadField(in, "StartDelayInterTimer", data.StartDelayInterTimer);
        ReadField(in, "DelayInterTimer", data.DelayInterTimer);
    });
}

}  // namespace Quendal::GameFramework

namespace RozovezEver {

AdConversionRate AdConversionRate::LoadRemote() {
    const auto read = [](const nlohmann::json& in, AdConversionRate& rates) {
        ReadField(in, "RW_Low", rates.RW_Low);
        ReadField(in, "RW_High", rates.RW_High);
        ReadField(in, "RW_VeryHigh", rates.RW_VeryHigh);
        ReadField(in, "RW_ExtremelyHigh", rates.RW_ExtremelyHigh);
        ReadField(in, "RW_SuperHigh", rates.RW_SuperHigh);
        ReadField(in, "FS_High", rates.FS_High);
        ReadField(in, "FS_VeryHigh", rates.FS_VeryHigh);
        ReadField(in, "FS_High_2", rates.FS_High_2);
    };
    return LoadRemoteRecord<AdConversionRate>("AdConversionRate", "[AdConversionRateStr]", read);
}

AdTargetARPDAU AdTargetARPDAU::LoadRemote() {
    const auto read = [](const nlohmann::json& in, AdTargetARPDAU& target) {
        ReadField(in, "TargetARPDAU", target.TargetARPDAU);
        ReadField(in, "ARPDAUMultiplyLevel2", target.ARPDAUMultiplyLevel2);
        ReadField(in, "ARPDAUMultiplyLevel3", target.ARPDAUMultiplyLevel3);
        ReadField(in, "StartDelayInterTimer", target.StartDelayInterTimer);
        ReadField(in, "DelayInterTimerLevel1", target.DelayInterTimerLevel1);
        ReadField(in, "DelayInterTimerLevel2", target.DelayInterTimerLevel2);
        ReadField(in, "DelayInterTimerLevel3", target.DelayInterTimerLevel3);
        ReadField(in, "OverideLoginDay", target.OverideLoginDay);
        ReadField(in, "OverrideDelayTimer", target.OverrideDelayTimer);
        ReadField(in, "InterstitialLevel", target.InterstitialLevel);
    };
    return LoadRemoteRecord<AdTargetARPDAU>("AdTargetARPDAU", "[adTargetARPDAUStr]", read);
}

}  // namespace RozovezEver
