#pragma once

#include <string>

#include "game/flow/game_master.h"

// Most events name the level as text.
namespace RozovezEver {

inline std::string LevelText() {
    return std::to_string(GameMaster::Instance()->DisplayLevel());
}

inline std::string LoopLevelText() {
    return std::to_string(GameMaster::Instance()->LoopLevel());
}

}  // namespace RozovezEver
