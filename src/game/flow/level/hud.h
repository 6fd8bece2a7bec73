#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/flow/level/level.h"

namespace Cellvane {

/// The pattern of a level's controls, with one booster that is paid for by an ad. The puzzle has its own.
class HUD : public Component {
public:
    void SetLevel(Level* controlled) { level = controlled; }
    void OnBoosterAPressed();

    Handle<Level> level;

private:
    void OnActiveBoosterA();
    void OnFailToActiveBoosterA(const std::string& error);
};

}  // namespace Cellvane
