/*
 * Picks a quality level from the screen density and applies its frame rate, sync and render scale.
 * DetectGameOptions stores the callback, loads the options and then chooses; SetQuality applies a
 * changed level and raises the event. Downscaling takes two steps: a measured rate below the
 * level's minimum only sets a flag, and ApplyDownScaleQuality consumes it later.
 */
#include "game/screens/quality/game_quality_options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "game/framework/analytics/analytics_helper.h"
#include "game/screens/quality/fps_display.h"
#include "services/app/app_services.h"

namespace AnalyticsHelper = Quendal::GameFramework::AnalyticsHelper;
using nlohmann::json;

namespace {

using Level = GameQualityOptions::GameQualityLevel;

std::string NameOf(Level level) {
    constexpr std::array NAMES = {"Low", "Mid", "High", "VeryHigh", "UltraHigh", "VeryUltraHigh"};
    // This throws for None, whose -1 becomes a huge index, so a level must be set before it is
    // named.
    return NAMES.at(static_cast<size_t>(level));
}

}  // namespace

void GameQualityOptions::SetQuality(GameQualityLevel level) {
    level = std::clamp(level, Level::Low, Level::VeryUltraHigh);
    // An unchanged level applies nothing, so a waiting onDone callback stays stored until settings
    // are next applied.
    if (level == _currentQualityLevel) return;
    _currentQualityLevel = level;
    ConfigureQualityLevel(level);
    qualityChangedEvent.Raise(static_cast<int>(level));
}

void GameQualityOptions::ConfigureQualityLevel(GameQualityLevel level) {
    if (level == Level::None) return;
    const QualityConfig config = ConfigOf(level);
    SetQualityRealtime(config.targetDPI, config.maxFBS, config.isVsyncOff);
}

void GameQualityOptions::SetQualityRealtime(float targetDPI, int maxFPS, bool isVsyncOff) {
    Screen& screen = Screen::Current();
    screen.targetFrameRate = maxFPS;
    if (isVsyncOff) screen.verticalSync = false;
    // Only screens denser than the target are scaled down: 480 DPI with a target of 360 gives
    // 0.75, while 320 gives 1.
    screen.renderScale = screen.Dpi() > targetDPI ? targetDPI / screen.Dpi() : 1;
    // Cleared before the call, so the callback runs once even if it sets the quality again.
    if (const Action done = std::exchange(_onDoneSettingQuality, nullptr)) done();
}

QualityConfig GameQualityOptions::ConfigOf(GameQualityLevel level) const {
    constexpr std::string_view WHERE = "error in GameQualityOptions.GetCurrentQualityConfig";
    if (!gameOptions) {
        Log::Error("{}: gameOptions is null!", WHERE);
    } else if (const auto& configs = gameOptions->qualityConfigs; configs.empty()) {
        Log::Error("{}: gameOptions.qualityConfigs is null!", WHERE);
    } else if (static_cast<size_t>(level) >= configs.size()) {
        // None lands here too, as -1 cast to size_t exceeds the size.
        Log::Error("{}: index is out of bound {} / {}", WHERE, static_cast<int>(level), configs.size());
    } else {
        return configs[static_cast<size_t>(level)];
    }
    return {};
}

void GameQualityOptions::LoadGameQualityJson() {
    if (gameOptions && !gameOptions->qualityConfigs.empty()) return;
    try {
        const json file = ParseJson(localGameOptions);
        // Filled apart from gameOptions, so an entry that throws midway leaves the old value in
        // place.
        GameOptions options;
        for (const json& entry : file.at("qualityConfigs")) {
            QualityConfig& config = options.qualityConfigs.emplace_back();
            ReadField(entry, "targetDPI", config.targetDPI);
            ReadField(entry, "minFPSDrop", config.minFPSDrop);
            ReadField(entry, "maxFBS", config.maxFBS);
            ReadField(entry, "isVsyncOff", config.isVsyncOff);
        }
        gameOptions = std::move(options);
    } catch (const std::exception& error) {
        Log::Error("The graphics options cannot be read: {}", error.what());
    }
}

void GameQualityOptions::DetectGameOptions(Action onDone) {
    _onDoneSettingQuality = std::move(onDone);
    LoadGameQualityJson();
    AutoSetQualityLevel();
}

void GameQualityOptions::AutoSetQualityLevel() {
    if (!gameOptions || gameOptions->qualityConfigs.empty()) return;
    const auto& configs = gameOptions->qualityConfigs;
    const float density = std::trunc(Screen::Current().Dpi());
    // The search stops short of the last level, which is thus the answer when no earlier one is
    // dense enough. With targets 200, 300 and 400, a density of 350 gives index 2, High.
    const auto fitting = std::find_if(
        configs.begin(), configs.end() - 1,
        [density](const QualityConfig& config) { return std::trunc(config.targetDPI) >= density; });
    const auto level = static_cast<Level>(fitting - configs.begin());
    // A match at VeryHigh or above becomes UltraHigh.
    SetQuality(level < Level::VeryHigh ? level : Level::UltraHigh);
    AnalyticsHelper::LogAutoQuality(NameOf(_currentQualityLevel));
}

void GameQualityOptions::CheckDownScale(float fps) {
    // A rate of zero, as before the first interval ends, asks for nothing.
    if (fps > 0 && fps < GetCurrentQualityConfig().minFPSDrop) _shouldDownScale = true;
}

bool GameQualityOptions::ApplyDownScaleQuality(bool forceToLowest) {
    if (!std::exchange(_shouldDownScale, false)) return false;
    // The flag is already spent here, so the lowest level logs once per request.
    if (_currentQualityLevel <= Level::Low) {
        AnalyticsHelper::LogDownScaleUnderLowest();
        return false;
    }
    SetQuality(forceToLowest ? Level::Low : static_cast<Level>(static_cast<int>(_currentQualityLevel) - 1));
    Log::Error("=====Downscale graphic to : {}", NameOf(_currentQualityLevel));
    AnalyticsHelper::LogDownScaleQuality(NameOf(_currentQualityLevel));
    return true;
}

void GameQualityOptions::ShowFPS(bool show) {
    fpsDisplay->displayInfoOnScreen = fpsDisplay->canCountFBS = show;
}

void GameQualityOptions::StartTestingFPS(bool force) {
    fpsDisplay->StartCheckFps(force);
}

void GameQualityOptions::CheckForDownScaleQuality() {
    // Judges by the last interval alone, not by the mean of ten.
    CheckDownScale(fpsDisplay->CurrentFPS());
    fpsDisplay->canCountFBS = false;
}
