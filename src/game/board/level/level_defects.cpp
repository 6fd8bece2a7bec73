#include "game/board/level/level_defects.h"

#include <set>
#include <utility>

#include <fmt/core.h>

namespace {

constexpr size_t MAX_CELLS = 500;
constexpr size_t MAX_TILES = 10'000;
constexpr float MAX_COORDINATE = 100;
constexpr float MAX_OFFSET = 2 * MAX_COORDINATE;

bool IsWithin(Vec2 point, float limit) {
    return std::abs(point.x) <= limit && std::abs(point.y) <= limit;
}

}  // namespace

std::optional<std::string> FindDefect(const HexaLevelData& level) {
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
        if (!seen.emplace(cell.CP.x, cell.CP.y).second) return about("is listed twice");
        if (cell.TP < HexaBaseType::NORMAL || cell.TP > HexaBaseType::ICE)
            return about("is of no known kind");
        if (!IsWithin(cell.CP, MAX_COORDINATE)) return about("is too far out");
        if (cell.TS.size() > MAX_STACK_LETTERS) return about("has too tall a stack");
        tiles += cell.TS.size();
    }
    if (tiles > MAX_TILES) return "it has too many tiles";
    return std::nullopt;
}
