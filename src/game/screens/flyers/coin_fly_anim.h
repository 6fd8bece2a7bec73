#pragma once

#include <vector>

#include "engine/animation/tween_handle.h"
#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

/// A burst of coins that scatter and fly to a target. It is only for show, and credits nothing.
class CoinFlyAnim : public Component {
public:
    void CreatCoins();
    void PlayEffectCoin();
    /// Only the first call after CreatCoins counts.
    void OnDoneAnimation();
    /// Stops the coin that was started last.
    void KillSequence() { _mySequence.Kill(); }

    Handle<SceneObject> target;
    /// Its root has an Image.
    ObjectTemplate coinTemplate;
    int totalCoin = 0;
    Action onAnimComplete;

private:
    std::vector<Handle<SceneObject>> _coins;
    TweenHandle _mySequence;
    bool _isDone = false;
};
