#pragma once

#include <functional>
#include <utility>

#include "game/flow/level/level.h"

namespace Cellvane {

/// A level item that plays an effect and reports its end, so that a pool can take it back.
class VFXBase : public LevelItem {
public:
    using EndEvent = std::function<void(SceneObject&)>;

    virtual void TriggerEndEvent() {
        if (_vfxEndEvent) _vfxEndEvent(Object());
    }
    virtual void PlayEffect() { _isPlaying = true; }
    virtual void StopEffect() {
        _isPlaying = false;
        TriggerEndEvent();
    }

    bool IsPlaying() const { return _isPlaying; }
    void SetVFXEndEvent(EndEvent endEvent) { _vfxEndEvent = std::move(endEvent); }

private:
    EndEvent _vfxEndEvent;
    bool _isPlaying = false;
};

}  // namespace Cellvane
