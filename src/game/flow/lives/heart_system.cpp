#include "game/flow/lives/heart_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_popup.h"
#include "game/flow/lives/out_of_live_popup.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/framework/utils/common_utils.h"
#include "game/screens/popups/popup_booster_base.h"

namespace CommonUtils = Quendal::GameFramework::CommonUtils;

namespace {

constexpr std::string_view HEARTS_KEY = "CurrentHeart";
constexpr std::string_view TIMER_KEY = "RemainTime";
constexpr std::string_view INFINITE_KEY = "InfTime";
constexpr std::string_view SAVED_AT_KEY = "cachedTimer";
constexpr int FIRST_HEARTS = 5;

int WholeSeconds(double seconds) {
    return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

/// When the lives were written; unreadable text counts as long ago.
double ReadSaveTime(double now) {
    if (!Preferences::HasKey(SAVED_AT_KEY)) return now;
    const double time = CommonUtils::TryGetDouble(Preferences::GetString(SAVED_AT_KEY), NAN);
    if (std::isfinite(time)) return time;
    Log::Error("Failed to parse double value.");
    return 0;
}

}  // namespace

void HeartSystem::Initialize() {
    _currentHeart = std::clamp(Preferences::GetInt(HEARTS_KEY, FIRST_HEARTS), 0, maxHeart);
    _timerSecond = std::clamp(Preferences::GetInt(TIMER_KEY), 0, RECOVERTIME_S - 1);
    _infDuration = std::max(Preferences::GetInt(INFINITE_KEY), 0);
    // Set here too, since a clock that has not moved on skips the catch-up.
    _isInfTime = _infDuration > 0;
    _isLoaded = true;
    _countedTo = Time::RealSeconds();
    const double now = Time::LocalSeconds();
    CalculateExitTime(WholeSeconds(now - ReadSaveTime(now)));
    onOneSecondPassed.Raise(Countdown());
}

void HeartSystem::CalculateExitTime(int passedTime) {
    if (passedTime <= 0) return;
    const int counted = _timerSecond + passedTime % RECOVERTIME_S;
    _timerSecond = IsFullHeart() ? 0 : counted % RECOVERTIME_S;
    AddHeart(passedTime / RECOVERTIME_S + counted / RECOVERTIME_S);
    _infDuration = std::max(_infDuration - passedTime, 0);
    _isInfTime = _infDuration > 0;
    SaveGameData();
    onInfStatusChange.Raise(_isInfTime);
}

void HeartSystem::AddHeart(int value) {
    if (value <= 0 || IsFullHeart()) return;
    _currentHeart += std::min(value, GetNeededCount());
    if (IsFullHeart()) {
        _timerSecond = 0;
        onOneSecondPassed.Raise(RECOVERTIME_S);
    }
    SaveGameData();
    onChangeValueHeart.Raise(_currentHeart);
}

void HeartSystem::SubtractHeart(int value) {
    if (value <= 0 || _isInfTime) return;
    _currentHeart = std::max(_currentHeart - value, 0);
    SaveGameData();
    onChangeValueHeart.Raise(_currentHeart);
}

bool HeartSystem::CheckAndShowPopup(int requiredCount, int subtractCount) {
    if (_infDuration > 0) return true;
    if (_currentHeart < requiredCount) {
        ShowPopup();
        return false;
    }
    SubtractHeart(subtractCount);
    return true;
}

void HeartSystem::ShowPopup() {
    const UIPopup* popup = UIPopup::ShowByName(UINameConstants::POPUP_OutOfLive, false);
    auto* outOfLive = popup ? popup->Object().Get<OutOfLivePopup>() : nullptr;
    if (!outOfLive) return;
    outOfLive->InitializePopup(PopupActionBuilder()
                                   .SetButtonUseGameCurrencyAction(Weak(this, [this] { AddHeart(maxHeart); }))
                                   .SetButtonWatchAdsAction(Weak(this, [this] { AddHeart(1); })));
}

void HeartSystem::RecoverFullHeart() {
    _currentHeart = maxHeart;
    SaveGameData();
}

void HeartSystem::AddInfTime(int seconds) {
    UpdateInfStatus(true);
    _infDuration = WholeSeconds(static_cast<double>(_infDuration) + seconds);
    SaveGameData();
}

void HeartSystem::UpdateInfStatus(bool infinite) {
    if (infinite != _isInfTime) onInfStatusChange.Raise(infinite);
    _isInfTime = infinite;
}

void HeartSystem::Update() {
    CountRealTime();
}

void HeartSystem::OnApplicationPause(bool paused) {
    CountRealTime();
    if (paused) SaveGameData();
}

void HeartSystem::OnApplicationQuit() {
    // A quit may come hours after its pause, and the new time stamp would hide them.
    CountRealTime();
    SaveGameData();
}

// The lives count real time, not the frames': a machine that sleeps with the game in front, or a process that
// stalls, draws no frames, and those hours bring hearts back all the same, as the hours in the background do.
// Real time never goes back, so a wall clock set back in play costs no time, and one set forward counts as a
// sleep, as it would across a restart.
void HeartSystem::CountRealTime() {
    const double now = Time::RealSeconds();
    const double passed = now - std::exchange(_countedTo, now);
    if (!_isLoaded) return;
    if (IsFullHeart() && !_isInfTime) {
        _ticker = 0;
        return;
    }
    // Frames may add up to a hair's breadth short of a whole second.
    constexpr double ROUNDING = 1e-6;
    _ticker += passed;
    const int seconds = WholeSeconds(_ticker + ROUNDING);
    _ticker = std::max(_ticker - seconds, 0.0);
    if (seconds == 1) {
        Tick();
    } else if (seconds > 1) {
        CalculateExitTime(seconds);
        onOneSecondPassed.Raise(Countdown());
    }
}

void HeartSystem::Tick() {
    ++_timerSecond;
    if (_isInfTime && --_infDuration <= 0) {
        _infDuration = 0;
        UpdateInfStatus(false);
    }
    onOneSecondPassed.Raise(Countdown());
    if (_timerSecond < RECOVERTIME_S) return;
    _timerSecond = 0;
    AddHeart(1);
}

// Every change of the lives comes here. The preferences are lasting state, so the commit at the end of this
// frame carries them, and hearts reach the storage together with the coins paid for them.
void HeartSystem::SaveGameData() const {
    if (!_isLoaded) return;
    Preferences::SetInt(HEARTS_KEY, _currentHeart);
    Preferences::SetString(SAVED_AT_KEY, CommonUtils::ConverDoubleToString(Time::LocalSeconds()));
    Preferences::SetInt(TIMER_KEY, _timerSecond);
    Preferences::SetInt(INFINITE_KEY, _infDuration);
}
