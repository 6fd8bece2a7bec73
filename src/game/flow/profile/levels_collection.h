#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/framework/config/config_base_v2.h"

/// What a catalogue knows of a level.
struct LevelData {
    std::string BoardName;
    std::string Difficulty;
};

void from_json(const nlohmann::json& in, LevelData& level);

/// A catalogue of levels by key, of which remote configuration can replace entries.
class LevelsCollection : public Quendal::GameFramework::ConfigBaseV2<LevelData> {};
