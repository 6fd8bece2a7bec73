/*
 * Adds up the time it is given, turns its share into a value for UpdateAction, and finishes by
 * calling the completion once.
 */
#include "game/framework/utils/tween.h"

#include <algorithm>

namespace Quendal::GameFramework {

void Tween::Init(float timer, std::function<float(float)> interpolateFunc, Action completedAction) {
    _timer = timer;
    _interpolateFunc = std::move(interpolateFunc);
    _completedAction = std::move(completedAction);
    _ticker = 0;
    _isRunning = true;
}

void Tween::Update(float deltaTime) {
    if (!_isRunning) return;
    // Held at the full time, so the last step gets a share of exactly 1 even after a long frame.
    _ticker = std::min(_ticker + deltaTime, _timer);
    _isRunning = _ticker < _timer;
    if (_interpolateFunc) UpdateAction(_interpolateFunc(GetDelta()));
    if (_isRunning) return;
    _interpolateFunc = nullptr;
    // Taken out before the call, so that an Init inside it is not wiped afterwards.
    if (const Action completed = std::exchange(_completedAction, nullptr)) completed();
}

void Vector3Tween::UpdateAction(float delta) {
    if (_updateAction) _updateAction(_start + (_destination - _start) * delta);
}

}  // namespace Quendal::GameFramework
