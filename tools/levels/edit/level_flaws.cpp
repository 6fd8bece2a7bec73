/*
 * Gathers every objection to a level instead of stopping at the first, so that one run shows them
 * together. An empty board is the exception: it returns at once, because IsConnected starts from
 * the first cell. After that come the defects the game itself reports, then faults of single
 * cells, then those of the board as a whole at the start.
 */
#include "levels/edit/level_flaws.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/board/cells/hexa_tile_color.h"
#include "game/board/level/level_defects.h"
#include "levels/edit/level_shape.h"
#include "levels/play/forecast.h"

namespace {

/// A wider board would sweep through the tray when it is turned.
constexpr float MAX_REACH = 7;

// `reached` is both the list of cells found and the queue still to be searched. It grows during
// the loop, which is why the loop uses an index: push_back may invalidate iterators.
bool IsConnected(const HexaLevelData& level) {
    const auto neighbours = FindNeighbours(level.mapData);
    std::vector<int> reached{0};
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const int next : neighbours[reached[i]]) {
            if (std::find(reached.begin(), reached.end(), next) == reached.end()) reached.push_back(next);
        }
    }
    return reached.size() == level.mapData.size();
}

}  // namespace

std::vector<std::string> FindFlaws(const HexaLevelData& level) {
    if (level.mapData.empty()) return {"it has no cells"};
    std::vector<std::string> flaws;
    const auto require = [&](bool holds, std::string flaw) {
        if (!holds) flaws.push_back(std::move(flaw));
    };

    // What keeps the game from loading it comes first. The game tells only the first board defect.
    const auto refuse = [&](const std::string& defect) { flaws.push_back("the game refuses it: " + defect); };
    if (const auto defect = FindDefect(level, LEVEL_FILE_GROUPS)) refuse(*defect);
    for (const std::string& defect : FindGoalDefects(level)) refuse(defect);

    // With a goal of 80 tiles, a SCORE cell that opens at 80 is reported and one that opens at 79
    // is not.
    for (const HexaBaseData& cell : level.mapData) {
        const std::string name = fmt::format("cell ({}, {})", cell.CP.x, cell.CP.y);
        require(cell.TS.find_first_not_of(TILE_LETTERS) == std::string::npos, name + " has an unknown color");
        // The tile score stops at its goal.
        require(cell.TP != HexaBaseType::SCORE || cell.C < level.maxScore,
                name + " opens too late to be used");
    }

    const Forecast start(level);
    require(start.EmptyCells() > 0, "it has no empty cell");
    require(start.IsAtRest(), "its stacks move before the first drop");
    require(IsConnected(level), "it is in several pieces");
    // The tolerance leaves room for the rounding in SetLocalPos, which moves the centre by at most
    // about 0.007.
    require(glm::length(BoundsCenter(level) + level.fieldOffset) < 0.05f, "it is off centre");
    require(Reach(level) <= MAX_REACH, "it is too wide to be turned");
    return flaws;
}
