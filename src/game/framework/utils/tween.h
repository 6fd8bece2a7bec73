#pragma once

#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace Quendal::GameFramework {

/// An interpolation that its owner advances by hand. The engine's tweens run by themselves.
class Tween {
public:
    virtual ~Tween() = default;

    /// Starts it. Without `interpolateFunc` it only counts the time. `completedAction` may start it again.
    void Init(float timer, std::function<float(float)> interpolateFunc, Action completedAction);
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }
    /// The share of the time that has passed; all of it when it takes none.
    float GetDelta() const { return _timer > 0 ? _ticker / _timer : 1; }
    void Update(float deltaTime);

    virtual void UpdateAction(float /*delta*/) {}

private:
    std::function<float(float)> _interpolateFunc;
    Action _completedAction;
    float _ticker = 0;
    float _timer = 0;
    bool _isRunning = false;
};

class Vector3Tween : public Tween {
public:
    void SetStart(Vec3 start) { _start = start; }
    void SetDestination(Vec3 destination) { _destination = destination; }
    void SetUpdateAction(std::function<void(Vec3)> action) { _updateAction = std::move(action); }

    void UpdateAction(float delta) override;

private:
    Vec3 _start{0};
    Vec3 _destination{0};
    std::function<void(Vec3)> _updateAction;
};

}  // namespace Quendal::GameFramework
