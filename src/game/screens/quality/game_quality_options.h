#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

struct QualityConfig {
    /// The highest pixel density that the level renders at.
    float targetDPI = 360;
    /// A measured frame rate below this asks for the next lower level.
    float minFPSDrop = 50;
    int maxFBS = 60;
    bool isVsyncOff = false;
};

struct GameOptions {
    /// By level, in rising density.
    std::vector<QualityConfig> qualityConfigs;
};

class FPSDisplay;

/// Chooses the graphics quality from the screen's density, and lowers it when the device cannot keep up.
class GameQualityOptions : public SingletonMonoNoAutoGen<GameQualityOptions> {
public:
    enum class GameQualityLevel { None = -1, Low, Mid, High, VeryHigh, UltraHigh, VeryUltraHigh };

    GameQualityLevel CurrentQualityLevel() const { return _currentQualityLevel; }
    /// None counts as Low. A change is applied and announced.
    void SetQuality(GameQualityLevel level);
    void ConfigureQualityLevel(GameQualityLevel level);
    void SetQualityRealtime(float targetDPI, int maxFPS, bool isVsyncOff);
    /// The default, with an error line, when the options lack the present level.
    QualityConfig GetCurrentQualityConfig() const { return ConfigOf(_currentQualityLevel); }

    void LoadGameQualityJson();
    /// `onDone` runs once, when a level has next been applied.
    void DetectGameOptions(Action onDone);
    void AutoSetQualityLevel();

    /// Notes that a downscale is due when the rate is too low.
    void CheckDownScale(float fps);
    /// Carries out a downscale that is due, and answers whether the level changed.
    bool ApplyDownScaleQuality(bool forceToLowest);
    void ShowFPS(bool show);
    void StartTestingFPS(bool force);
    void CheckForDownScaleQuality();

    Event<int> qualityChangedEvent;
    /// The options as JSON; read unless `gameOptions` has levels already.
    std::string localGameOptions;
    std::optional<GameOptions> gameOptions;
    Handle<FPSDisplay> fpsDisplay;

private:
    QualityConfig ConfigOf(GameQualityLevel level) const;

    GameQualityLevel _currentQualityLevel = GameQualityLevel::None;
    Action _onDoneSettingQuality;
    bool _shouldDownScale = false;
};
