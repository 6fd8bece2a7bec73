/*
 * Turns level files and saved boards into JSON and back, and works out which cells touch. The
 * conversions build on each other: a saved board handles its level part first and then its own two
 * fields, and a level hands each cell on to the cell's pair. FindNeighbours works on the bare
 * records, so stored data can be examined before any cell exists.
 */
#include "game/board/level/hexa_level_data.h"

#include <map>
#include <utility>

#include "engine/core/json.h"

using nlohmann::json;

namespace {

template <class Vector>
json PointToJson(const Vector& point) {
    return {{"x", point.x}, {"y", point.y}};
}

template <class Vector>
void ReadPoint(const json& record, const char* key, Vector& point) {
    json member = json::object();
    ReadField(record, key, member);
    ReadField(member, "x", point.x);
    ReadField(member, "y", point.y);
}

}  // namespace

std::vector<std::vector<int>> FindNeighbours(const std::vector<HexaBaseData>& cells) {
    std::map<std::pair<int, int>, int> indices;
    // The map's size before the insertion is the cell's index. It matches the place in the list
    // only while coordinates are distinct: a repeated one adds no entry, so later cells would get
    // too low an index.
    for (const HexaBaseData& cell : cells) indices.emplace(std::pair(cell.CP.x, cell.CP.y), indices.size());
    std::vector<std::vector<int>> neighbours;
    for (const HexaBaseData& cell : cells) {
        // Odd rows are shifted to the right, so their neighbours above and below lie one column further.
        const int left = (cell.CP.y & 1) - 1;
        auto& found = neighbours.emplace_back();
        // Cell (4, 2) is in an even row, so left is -1 and the steps lead to (3, 1), (4, 1), (3,
        // 2), (5, 2), (3, 3) and (4, 3). HexaMapLoader::GetAdjancedTiles takes the same steps in
        // the same order.
        for (const Vec2Int step :
             {Vec2Int(left, -1), {left + 1, -1}, {-1, 0}, {1, 0}, {left, 1}, {left + 1, 1}}) {
            const auto other = indices.find({cell.CP.x + step.x, cell.CP.y + step.y});
            if (other != indices.end()) found.push_back(other->second);
        }
    }
    return neighbours;
}

void to_json(json& out, const HexaBaseData& cell) {
    out = {{"CP", PointToJson(cell.CP)}, {"TS", cell.TS}, {"TP", cell.TP}, {"C", cell.C}};
}

void from_json(const json& in, HexaBaseData& cell) {
    ReadPoint(in, "CP", cell.CP);
    ReadField(in, "TS", cell.TS);
    ReadField(in, "TP", cell.TP);
    ReadField(in, "C", cell.C);
}

void to_json(json& out, const HexaLevelData& level) {
    out = {{"mapData", level.mapData},
           {"maxScore", level.maxScore},
           {"maxWood", level.maxWood},
           {"maxIce", level.maxIce},
           {"fieldOffset", PointToJson(level.fieldOffset)},
           {"difficulty", level.difficulty}};
}

void from_json(const json& in, HexaLevelData& level) {
    std::vector<std::optional<HexaBaseData>> cells;
    ReadField(in, "mapData", cells);
    // Entries without a cell are skipped, so a cell's index in mapData can be lower than its place
    // in the file.
    for (auto& cell : cells) {
        if (cell) level.mapData.push_back(std::move(*cell));
    }
    ReadField(in, "maxScore", level.maxScore);
    ReadField(in, "maxWood", level.maxWood);
    ReadField(in, "maxIce", level.maxIce);
    ReadPoint(in, "fieldOffset", level.fieldOffset);
    ReadField(in, "difficulty", level.difficulty);
}

void to_json(json& out, const LevelDataProgress& progress) {
    // The cast selects the level's overload; without it the function would call itself endlessly.
    // That overload replaces the whole of out, so the two extra fields have to follow it.
    to_json(out, static_cast<const HexaLevelData&>(progress));
    out["levelNumb"] = progress.levelNumb;
    out["isLost"] = progress.isLost;
}

void from_json(const json& in, LevelDataProgress& progress) {
    from_json(in, static_cast<HexaLevelData&>(progress));
    ReadField(in, "levelNumb", progress.levelNumb);
    ReadField(in, "isLost", progress.isLost);
}
