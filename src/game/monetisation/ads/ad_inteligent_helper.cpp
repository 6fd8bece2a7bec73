/*
 * Decides when an interstitial may be shown, by setting the value credited for ads against a
 * target that grows with each counted day. Init reads the saved record and the remote values, and
 * counts a new day. Each tracked ad then adds a value to the record, saves it and picks the target
 * level anew. That level, the days since the first open and the time of the last SaveLastCheckTime
 * call decide the wait that ShouldShowInterstitial checks.
 */
#include "game/monetisation/ads/ad_inteligent_helper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "game/flow/game_master.h"
#include "game/flow/profile/user_profile.h"
#include "game/framework/analytics/analytics_helper.h"
#include "game/framework/remote/remote_services_manager.h"
#include "services/ads/ad_service.h"

namespace AnalyticsHelper = Quendal::GameFramework::AnalyticsHelper;
using Quendal::GameFramework::RemoteServicesManager;

namespace RozovezEver {

namespace {

constexpr std::string_view RECORD_KEY = "ad_inteligent";
constexpr int SECONDS_PER_DAY = 86400;

// The field names must match those in Load, or the value is not found at the next start.
void Save(const AdInteligentHelper::Data& data) {
    SaveStore::Stage(RECORD_KEY, {{"currentDay", data.currentDay},
                                  {"totalDayUserLogin", data.totalDayUserLogin},
                                  {"estimatedLTV", data.estimatedLTV},
                                  {"realLTV", data.realLTV}});
}

AdInteligentHelper::Data Load() {
    AdInteligentHelper::Data data;
    const bool isRead = SaveStore::Load(RECORD_KEY, [&](const nlohmann::json& in) {
        ReadField(in, "currentDay", data.currentDay);
        ReadField(in, "totalDayUserLogin", data.totalDayUserLogin);
        ReadField(in, "estimatedLTV", data.estimatedLTV);
        ReadField(in, "realLTV", data.realLTV);
    });
    // A read that fails midway may have filled some fields already, so a fresh record is returned
    // instead of a mixed one.
    return isRead ? data : AdInteligentHelper::Data();
}

}  // namespace

void AdInteligentHelper::Init() {
    // When switched off, _isInitialized stays false, so this helper permits no interstitial and
    // records no value.
    if (!RemoteServicesManager::Instance().GetBoolValueRemoteConfig("EnableAdInteligent", true)) return;
    _data = Load();
    _rates = AdConversionRate::LoadRemote();
    _target = AdTargetARPDAU::LoadRemote();
    UserProfile& profile = GameMaster::Instance()->GetUserProfile();
    // Needs the level limit in _target, so the remote values are read before it.
    CheckAllowLoadInterstitialAds(profile.CurrentLevel());
    // A long first session must reach its ads, and nothing else asks before one is loaded.
    _levelChanged =
        profile.onLevelChanged.Subscribe([this](int level) { CheckAllowLoadInterstitialAds(level); });
    CheckNextDay();
    _isInitialized = true;
}

// One level early, so that an ad is there when the first is due.
void AdInteligentHelper::CheckAllowLoadInterstitialAds(int level) const {
    // With an InterstitialLevel of 10, loading is allowed from level 9, and below that it is
    // turned off. The wider type keeps the highest possible level from overflowing.
    Use<AdService>().AllowAutoLoadInterstitials(int64_t{level} + 1 >= _target.InterstitialLevel);
}

void AdInteligentHelper::CheckNextDay() {
    // Counts full 24-hour stretches since the first open, not calendar days: 90000 seconds give
    // day 1.
    const int day = AnalyticsHelper::TimeSinceFirstOpen() / SECONDS_PER_DAY;
    if (day <= _data.currentDay && _data.estimatedLTV != 0) return;
    // Days without a start are not made up for: starts on days 0 and 5 count as 2, and a target of
    // 0.1 a day then gives an estimate of 0.2. The cap comes before the addition, so the sum
    // cannot overflow.
    _data.totalDayUserLogin = std::min(_data.totalDayUserLogin, std::numeric_limits<int>::max() - 1) + 1;
    _data.currentDay = day;
    _data.estimatedLTV = _target.TargetARPDAU * static_cast<float>(_data.totalDayUserLogin);
    Save(_data);
    CalculateTargetARPDAULevel();
}

void AdInteligentHelper::CalculateTargetARPDAULevel() {
    const float shortfall = _data.estimatedLTV - _data.realLTV;
    // The higher level is tested first, so it wins when both limits are passed. With a multiplier
    // of 3 and a daily target of 0.1, LEVEL3 needs a shortfall above 0.3.
    if (shortfall > _target.ARPDAUMultiplyLevel3 * _target.TargetARPDAU) {
        _targetARPDAULevel = TargetARPDAULevel::LEVEL3;
    } else if (shortfall > _target.ARPDAUMultiplyLevel2 * _target.TargetARPDAU) {
        _targetARPDAULevel = TargetARPDAULevel::LEVEL2;
    } else {
        _targetARPDAULevel = TargetARPDAULevel::LEVEL1;
    }
    Log::Debug("estimatedLTV:{} - realLTV:{}", _data.estimatedLTV, _data.realLTV);
    Log::Debug("targetARPDAULevel:LEVEL{}", static_cast<int>(_targetARPDAULevel) + 1);
}

bool AdInteligentHelper::ShouldShowInterstitial(int level) const {
    if (!_isInitialized) return false;
    // Done even when the answer turns out to be no, so that loading can begin before an ad is due.
    CheckAllowLoadInterstitialAds(level);
    return ReachAdLevel(level) && IsReachFrequencyInter();
}

bool AdInteligentHelper::IsReachFrequencyInter() const {
    // Until SaveLastCheckTime is first called, the start delay applies, whatever the target level
    // or the day.
    const int wait = _isFirstInter ? _target.StartDelayInterTimer
                                   : GetDelayInterTime(_targetARPDAULevel, _data.currentDay);
    const bool reached = Time::RealSeconds() - _lastCheckTime >= wait;
    if (reached) Log::Error("IsReachFreqencyInter");
    return reached;
}

int AdInteligentHelper::GetDelayInterTime(TargetARPDAULevel level, int loginDay) const {
    // From this day on, one fixed wait replaces those of the levels. The caller passes the days
    // since the first open, not the number of days counted.
    if (loginDay >= _target.OverideLoginDay) return _target.OverrideDelayTimer;
    if (level == TargetARPDAULevel::LEVEL3) return _target.DelayInterTimerLevel3;
    return level == TargetARPDAULevel::LEVEL2 ? _target.DelayInterTimerLevel2 : _target.DelayInterTimerLevel1;
}

void AdInteligentHelper::SaveLastCheckTime() {
    // Starts the next wait, so it belongs after an ad that was shown; IsReachFrequencyInter itself
    // does not restart it.
    _lastCheckTime = Time::RealSeconds();
    _isFirstInter = false;
}

void AdInteligentHelper::TrackingInterstitialLTV(InterstitialPlacement placement) {
    switch (placement) {
        case InterstitialPlacement::Default: return AddValue(_rates.FS_High);
        case InterstitialPlacement::VeryHigh_ECPM: return AddValue(_rates.FS_VeryHigh);
        case InterstitialPlacement::High_2_ECPM: return AddValue(_rates.FS_High_2);
    }
}

void AdInteligentHelper::TrackingRewardedLTV(RVPlacement placement) {
    switch (placement) {
        case RVPlacement::Default: return AddValue(_rates.RW_Low);
        case RVPlacement::High_ECPM: return AddValue(_rates.RW_High);
        case RVPlacement::VeryHigh_ECPM: return AddValue(_rates.RW_VeryHigh);
        case RVPlacement::ExtremelyHigh_ECPM: return AddValue(_rates.RW_ExtremelyHigh);
        case RVPlacement::Super_High_ECPM: return AddValue(_rates.RW_SuperHigh);
    }
}

void AdInteligentHelper::AddValue(float value) {
    // Before Init the saved record is not loaded, and saving now would replace it with one that
    // holds little more than this value.
    if (!_isInitialized) return;
    _data.realLTV += value;
    Save(_data);
    // The shortfall has shrunk, so the level may drop and a longer or shorter wait may apply from
    // now on.
    CalculateTargetARPDAULevel();
}

}  // namespace RozovezEver
