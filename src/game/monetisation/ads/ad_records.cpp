/*
 * Loads the ads' remote records over their defaults: a JSON text is fetched by key and parsed, and
 * its known members are read through RangedReader, which checks a number before storing it.
 * LoadRemoteRecord holds the steps that the three records share, while each LoadRemote adds its
 * key, log tag and list of fields. A text that is empty or broken as a whole gives a record of
 * defaults, but a number out of range costs only its own field.
 */
#include "game/monetisation/ads/ad_records.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/flow/profile/profile_data.h"
#include "game/framework/config/json_helper.h"

namespace {

constexpr double HIGHEST_VALUE = 1'000'000;

/// Reads a member that must lie from `lowest` to `highest`; one outside keeps the field as it is.
class RangedReader {
public:
    RangedReader(const nlohmann::json& in, std::string_view tag) : _in(in), _tag(tag) {}

    template <class T>
    void operator()(const char* key, T& field, double lowest, double highest) const {
        // Starts from the field's default, so a missing member passes the check and changes
        // nothing. As a double, a number too large for an int can be compared before the cast.
        double value = field;
        ReadField(_in, key, value);
        if (value >= lowest && value <= highest) {
            // Whole-number fields drop the fraction: 7.9 is stored as 7.
            field = static_cast<T>(value);
        } else {
            Log::Warning("{}{} is not a number from {} to {}, so it is {}", _tag, key, lowest, highest,
                         field);
        }
    }

    void Level(const char* key, int& field) const { (*this)(key, field, 0, MAX_LEVEL_COUNTER); }
    void Wait(const char* key, int& field) const { (*this)(key, field, 0, LONGEST_AD_WAIT_SECONDS); }
    void Value(const char* key, float& field) const { (*this)(key, field, 0, HIGHEST_VALUE); }

private:
    // Held by reference, so a reader must not outlive the parsed JSON; LoadRemoteRecord uses it
    // for one call.
    const nlohmann::json& _in;
    std::string_view _tag;
};

template <class Record, class Reader>
Record LoadRemoteRecord(const std::string& key, std::string_view tag, Reader read) {
    const std::string text = JsonHelper::LoadRemoteConfig(key);
    if (text.empty()) return {};
    Log::Warning("{}{}", tag, text);
    try {
        Record record;
        const nlohmann::json in = ParseJson(text);
        // Valid JSON can also be an array or a bare number, which has no members to read.
        if (!in.is_object()) throw std::invalid_argument("a JSON object was expected");
        read(RangedReader(in, tag), record);
        return record;
    } catch (const std::exception& error) {
        Log::Error("{}{}", tag, error.what());
        // A fresh record, so fields read before the failure are given up as well and the result is
        // not half remote.
        return {};
    }
}

}  // namespace

namespace Quendal::GameFramework {

AdData AdData::LoadRemote() {
    return LoadRemoteRecord<AdData>("AdData", "[AdData]", [](const RangedReader& read, AdData& data) {
        read.Level("BannerLevel", data.BannerLevel);
        read.Level("InterstitialHighRevLevel", data.InterstitialHighRevLevel);
        read.Level("AllInterstitialLevel", data.AllInterstitialLevel);
        read.Wait("StartDelayInterTimer", data.StartDelayInterTimer);
        read.Wait("DelayInterTimer", data.DelayInterTimer);
    });
}

}  // namespace Quendal::GameFramework

namespace RozovezEver {

AdConversionRate AdConversionRate::LoadRemote() {
    const auto read = [](const RangedReader& read, AdConversionRate& rates) {
        read.Value("RW_Low", rates.RW_Low);
        read.Value("RW_High", rates.RW_High);
        read.Value("RW_VeryHigh", rates.RW_VeryHigh);
        read.Value("RW_ExtremelyHigh", rates.RW_ExtremelyHigh);
        read.Value("RW_SuperHigh", rates.RW_SuperHigh);
        read.Value("FS_High", rates.FS_High);
        read.Value("FS_VeryHigh", rates.FS_VeryHigh);
        read.Value("FS_High_2", rates.FS_High_2);
    };
    return LoadRemoteRecord<AdConversionRate>("AdConversionRate", "[AdConversionRateStr]", read);
}

AdTargetARPDAU AdTargetARPDAU::LoadRemote() {
    const auto read = [](const RangedReader& read, AdTargetARPDAU& target) {
        read.Value("TargetARPDAU", target.TargetARPDAU);
        read.Value("ARPDAUMultiplyLevel2", target.ARPDAUMultiplyLevel2);
        read.Value("ARPDAUMultiplyLevel3", target.ARPDAUMultiplyLevel3);
        read.Wait("StartDelayInterTimer", target.StartDelayInterTimer);
        read.Wait("DelayInterTimerLevel1", target.DelayInterTimerLevel1);
        read.Wait("DelayInterTimerLevel2", target.DelayInterTimerLevel2);
        read.Wait("DelayInterTimerLevel3", target.DelayInterTimerLevel3);
        // Read with its own range, since a day is neither a level nor a wait.
        read("OverideLoginDay", target.OverideLoginDay, 0, LATEST_AD_DAY);
        read.Wait("OverrideDelayTimer", target.OverrideDelayTimer);
        read.Level("InterstitialLevel", target.InterstitialLevel);
    };
    return LoadRemoteRecord<AdTargetARPDAU>("AdTargetARPDAU", "[adTargetARPDAUStr]", read);
}

}  // namespace RozovezEver
