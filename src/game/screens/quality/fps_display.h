#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// Measures the frame rate, hands the average of its first ten intervals to the downscale check, and can show
/// it.
class FPSDisplay : public Component {
public:
    /// Starts the ten intervals afresh; without `force`, only the first time.
    void StartCheckFps(bool force);
    void ResetMedianAndAverage() { _median = _average = 0; }

    float CurrentFPS() const { return _currentFPS; }
    float FPSMedian() const { return _median; }
    float FPSAverage() const { return _average; }

    void Start() override { _timeleft = updateInterval; }
    void Update() override;

    float updateInterval = 0.5f;
    float medianLearnrate = 0.05f;
    bool showMedian = false;
    bool displayInfoOnScreen = false;
    bool canCountFBS = false;
    /// Shown while the display is on.
    Handle<Label> label;

private:
    void EndInterval();

    std::string _formatedFps;
    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
    float _currentFPS = 0;
    float _median = 0;
    float _average = 0;
    float _totalFPS = 0;
    int _steps = 0;
    bool _isChecked = false;
};
