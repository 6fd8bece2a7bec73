/*
 * Moves a fill bar and its label toward a target between 0 and 1: SetPercent stores target and
 * speed, and Update raises `_percent` each frame until it arrives.
 */
#include "game/screens/loading_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

void LoadingView::SetPercent(float percent, float loadingSpeed) {
    _loadingSpeed = loadingSpeed;
    _nextPercent = Clamp01(percent);
    Log::Debug("=======Next percentage: {}", _nextPercent);
    if (_percent <= _nextPercent) return;
    _percent = _nextPercent;
    UpdateUI();
}

void LoadingView::UpdateUI() {
    fillBar->SetFillAmount(_percent);
    // The cast cuts off the fraction, so 0.996 reads 99%.
    percentage->SetText(fmt::format("{}%", static_cast<int>(_percent * 100)));
}

// Moves the fill alone; `_percent` and the label stay as they are, and the next UpdateUI sets the
// fill back to `_percent`.
void LoadingView::TweenValue(float val, float time) {
    Tweens::Property(*fillBar, &Graphic::FillAmount, &Graphic::SetFillAmount, val, time);
}

void LoadingView::Update() {
    if (_percent >= _nextPercent) return;
    // From 0.2 at speed 0.5, a frame of 0.1 s gives 0.25; the minimum keeps a long frame from
    // passing the target.
    _percent = std::min(_percent + Time::Delta() * _loadingSpeed, _nextPercent);
    UpdateUI();
}
