/*
 * Averages the frame rate over short intervals and derives smoothed figures from them. Update
 * gathers frames while counting is on, EndInterval closes an interval, and the tenth after a start
 * passes the mean to GameQualityOptions. Counting then stops unless the display is on.
 */
#include "game/screens/quality/fps_display.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/screens/quality/game_quality_options.h"

void FPSDisplay::StartCheckFps(bool force) {
    // A forced call sets the mark too, so later unforced calls return here.
    if (std::exchange(_isChecked, true) && !force) return;
    _steps = _frames = 0;
    _totalFPS = _currentFPS = _accum = 0;
    _timeleft = updateInterval;
    canCountFBS = true;
}

void FPSDisplay::Update() {
    if (canCountFBS && Time::Delta() > 0) {
        _timeleft -= Time::Delta();
        // Sums the rates of single frames, so frames of 0.01 s and 0.02 s average 75 FPS rather
        // than 66.7.
        _accum += 1 / Time::Delta();
        ++_frames;
        if (_timeleft <= 0) EndInterval();
    }
    if (!label) return;
    label->Object().SetActive(displayInfoOnScreen);
    if (!displayInfoOnScreen) return;
    const Screen& screen = Screen::Current();
    label->SetText(fmt::format("<color=black>{}\nnativeDPI: {}\nnativeResolution: {} x {}</color>",
                               canCountFBS ? _formatedFps : "", screen.Dpi(), screen.Size().x,
                               screen.Size().y));
}

void FPSDisplay::EndInterval() {
    constexpr int TOTAL_STEPS = 10;
    constexpr float AVERAGE_LEARN_RATE = 0.1f;
    _currentFPS = std::exchange(_accum, 0) / static_cast<float>(std::exchange(_frames, 0));
    _timeleft = updateInterval;
    _totalFPS += _currentFPS;
    _average = glm::mix(_average, _currentFPS, AVERAGE_LEARN_RATE);
    const float reach = _average * medianLearnrate;
    // The median moves towards the new rate by at most 5% of the average by default: with an
    // average of 60, by 3 FPS.
    _median += std::clamp(_currentFPS - _median, -reach, reach);
    const float shown = showMedian ? _median : _currentFPS;
    _formatedFps = fmt::format("{:.2f} FPS ({:.1f} ms)", shown, 1000 / shown);

    if (++_steps != TOTAL_STEPS) return;
    canCountFBS = displayInfoOnScreen;
    const float mean = std::exchange(_totalFPS, 0) / TOTAL_STEPS;
    Log::Error("=====Avarage FPS to check downscale is: {}", mean);
    if (GameQualityOptions* options = GameQualityOptions::Instance()) options->CheckDownScale(mean);
}
