#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

/// The kind of a cell. NORMAL, WOOD and ICE also name a level's three goal counters.
enum class HexaBaseType { NORMAL = 0, ADS = 1, SCORE = 2, WOOD = 3, ICE = 4 };

enum class LevelDifficulty { EASY = 0, NORMAL = 1, HARD = 2, HELL = 3 };

/// One cell of a level file or of a saved board.
struct HexaBaseData {
    /// Column and row.
    Vec2Int CP{0};
    /// The stack, one letter a tile from the bottom up.
    std::string TS;
    HexaBaseType TP = HexaBaseType::NORMAL;
    /// The tile score that opens a SCORE cell, or the hits that a WOOD or ICE cell still needs.
    int C = 0;

    bool operator==(const HexaBaseData&) const = default;
};

/// A level file.
struct HexaLevelData {
    std::vector<HexaBaseData> mapData;
    int maxScore = 0;
    int maxWood = 0;
    int maxIce = 0;
    Vec2 fieldOffset{0};
    LevelDifficulty difficulty = LevelDifficulty::EASY;

    bool operator==(const HexaLevelData&) const = default;
};

/// An unfinished board. Its `maxScore`, `maxWood` and `maxIce` hold the scores reached, not the goals.
struct LevelDataProgress : HexaLevelData {
    /// The number of the level file that the board belongs to.
    int levelNumb = 0;
    bool isLost = false;

    bool operator==(const LevelDataProgress&) const = default;
};

/// For each cell, the indices of its neighbours, in the order in which the game lists them.
std::vector<std::vector<int>> FindNeighbours(const std::vector<HexaBaseData>& cells);

void to_json(nlohmann::json& out, const HexaBaseData& cell);
void from_json(const nlohmann::json& in, HexaBaseData& cell);
void to_json(nlohmann::json& out, const HexaLevelData& level);
void from_json(const nlohmann::json& in, HexaLevelData& level);
void to_json(nlohmann::json& out, const LevelDataProgress& progress);
void from_json(const nlohmann::json& in, LevelDataProgress& progress);
