#pragma once

#include <vector>

#include "engine/scene/component.h"

class Game;

namespace Base {

/// The level in play. The state machine begins, ticks and ends it, and hears its outcome through it.
class Level : public Component {
public:
    virtual void SetWin();
    virtual void SetLose();
    virtual void SetContinue();
    virtual void SetData(const std::vector<Handle<Component>>& /*data*/) {}
    virtual void BeginLevel() {}
    virtual void UpdateLevel(float dt) { _deltaTime = dt; }
    virtual void FixedUpateLevel(float /*dt*/) {}
    virtual void LateUpdateLevel() {}
    virtual void EndLevel() {}

    void SetGame(Handle<Game> owner) { game = owner; }
    float DeltaTime() const { return _deltaTime; }
    bool IsPlaying() const;

protected:
    Handle<Game> game;

private:
    float _deltaTime = 0;
};

}  // namespace Base
