/*
 * Decides whether stored level data can be built and played, before any cell is created.
 * FindDefect checks the sizes and each record first and then searches for groups of touching cells
 * that show one colour, since that search relies on distinct coordinates. It stops at the first
 * defect, while FindGoalDefects gathers all that it finds. Both only describe the trouble; the
 * caller decides what to do with the data.
 */
#include "game/board/level/level_defects.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "game/board/cells/hexa_tile_color.h"

namespace {

constexpr size_t MAX_CELLS = 500;
constexpr float MAX_COORDINATE = 100;
constexpr float MAX_OFFSET = 2 * MAX_COORDINATE;
/// The board may hold as much as this many of the largest groups of touching like stacks.
constexpr int MOST_LIKE_GROUPS = 2;

// Not-a-number fails both comparisons and so counts as too far out.
bool IsWithin(Vec2 point, float limit) {
    return std::abs(point.x) <= limit && std::abs(point.y) <= limit;
}

/// The top run of a plain cell's stack, as the game reads it; empty for a lock, which shows no colour.
std::string_view TopRun(const HexaBaseData& cell, std::string& tiles) {
    if (cell.TP != HexaBaseType::NORMAL) return {};
    tiles = cell.TS;
    // Letters without a colour go first, so that they cannot split a run. If R and B are colours
    // and x is none, "RBxB" becomes "RBB"; the last letter that is not B is at index 0, so the run
    // is "BB".
    std::erase_if(tiles, [](char letter) { return ColorOfLetter(letter) == HexaTileColor::N; });
    if (tiles.empty()) return {};
    const size_t below = tiles.find_last_not_of(tiles.back());
    return std::string_view(tiles).substr(below == std::string::npos ? 0 : below + 1);
}

/// Why touching cells that show one colour hold more than play makes.
std::optional<std::string> FindLikeGroupDefect(const std::vector<HexaBaseData>& cells,
                                               const LikeGroupLimits& limits) {
    // The views in tops point into these strings, so the list gets its full size at once and must
    // neither grow nor go away while tops is in use.
    std::vector<std::string> tiles(cells.size());
    std::vector<std::string_view> tops(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) tops[i] = TopRun(cells[i], tiles[i]);
    const std::vector<std::vector<int>> neighbours = FindNeighbours(cells);

    std::vector<bool> isSeen(cells.size());
    size_t boardCells = 0;
    int boardTiles = 0;
    for (size_t first = 0; first < cells.size(); ++first) {
        if (isSeen[first] || tops[first].empty()) continue;
        std::vector<size_t> group{first};
        isSeen[first] = true;
        int groupTiles = 0;
        // The group is also the queue of the search: it grows while the loop runs, hence the index
        // instead of iterators, which push_back could invalidate.
        for (size_t i = 0; i < group.size(); ++i) {
            groupTiles += static_cast<int>(tops[group[i]].size());
            for (const int next : neighbours[group[i]]) {
                if (isSeen[next] || tops[next].empty() || tops[next][0] != tops[first][0]) continue;
                // Marked when it is added and not when it is visited, or a cell that touches two
                // members of the group would be counted twice.
                isSeen[next] = true;
                group.push_back(next);
            }
        }
        // A single cell has no like neighbour to pour onto, so it counts towards neither limit,
        // however tall its stack.
        if (group.size() == 1) continue;
        // The limits themselves are allowed: for a level file, 7 cells with 70 tiles pass, while 8
        // cells or 71 tiles do not.
        if (group.size() > limits.cells || groupTiles > limits.tiles) {
            const Vec2Int at = cells[first].CP;
            return fmt::format(
                "{} touching cells from ({}, {}) show one colour with {} tiles, more than play makes",
                group.size(), at.x, at.y, groupTiles);
        }
        boardCells += group.size();
        boardTiles += groupTiles;
    }
    // Groups can pass one by one and still be too much together. A level file may have 14 such
    // cells with 140 tiles, so three groups of 5 cells are refused.
    if (boardCells <= MOST_LIKE_GROUPS * limits.cells && boardTiles <= MOST_LIKE_GROUPS * limits.tiles)
        return std::nullopt;
    return fmt::format("{} cells with {} tiles touch a like neighbour, more than play makes", boardCells,
                       boardTiles);
}

int CountOf(const HexaLevelData& level, HexaBaseType kind) {
    return static_cast<int>(std::count_if(level.mapData.begin(), level.mapData.end(),
                                          [&](const HexaBaseData& cell) { return cell.TP == kind; }));
}

}  // namespace

std::optional<std::string> FindDefect(const HexaLevelData& level, const LikeGroupLimits& groups) {
    if (level.mapData.empty()) return "it has no cells";
    if (level.mapData.size() > MAX_CELLS) return "it has too many cells";
    if (level.maxScore < 0 || level.maxWood < 0 || level.maxIce < 0) return "it has a negative goal or score";
    if (!IsWithin(level.fieldOffset, MAX_OFFSET)) return "its offset is too large";

    std::set<std::pair<int, int>> seen;
    size_t tiles = 0;
    for (const HexaBaseData& cell : level.mapData) {
        const auto about = [&](const char* defect) {
            return fmt::format("cell ({}, {}) {}", cell.CP.x, cell.CP.y, defect);
        };
        // Has to come before the group search, as FindNeighbours gives wrong indices when a
        // coordinate occurs twice.
        if (!seen.emplace(cell.CP.x, cell.CP.y).second) return about("is listed twice");
        // The kind is read from stored data and may be any number, yet CreateCell uses it as an
        // array index.
        if (cell.TP < HexaBaseType::NORMAL || cell.TP > HexaBaseType::ICE)
            return about("is of no known kind");
        if (!IsWithin(cell.CP, MAX_COORDINATE)) return about("is too far out");
        if (cell.TS.size() > MAX_STACK_LETTERS) return about("has too tall a stack");
        tiles += cell.TS.size();
    }
    // Counts letters, with or without a colour. Twenty stacks of the largest size, 500, just reach
    // the limit of 10,000.
    if (tiles > MAX_TILES) return "it has too many tiles";
    return FindLikeGroupDefect(level.mapData, groups);
}

std::vector<std::string> FindGoalDefects(const HexaLevelData& level) {
    std::vector<std::string> defects;
    const auto require = [&](bool holds, const char* defect) {
        if (!holds) defects.emplace_back(defect);
    };
    require(level.maxScore > 0 || level.maxWood > 0 || level.maxIce > 0, "it has no goal");
    require(level.maxScore <= MAX_TILES, "its tile goal is more than a board may hold");
    // Cells are counted and not the hits they need: three wood cells with C at 2 allow a wood goal
    // of 3, not 6.
    require(CountOf(level, HexaBaseType::WOOD) >= level.maxWood, "it has too little wood for its goal");
    require(CountOf(level, HexaBaseType::ICE) >= level.maxIce, "it has too little ice for its goal");
    return defects;
}
