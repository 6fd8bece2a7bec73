// The questions about the board as a whole.

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/hex_grid.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/chain/under_way.h"
#include "game/board/level/board_registry.h"
#include "game/board/level/hexa_map_loader.h"

namespace {

// A handle can outlast its cell, so users of this list test each one before they follow it.
const std::vector<Handle<HexaBaseTile>>& Registered() {
    return PerRun<BoardRegistry>().cells;
}

// Keeps the order of the registry, which is the order in which the build created the cells. The
// result is a separate list of plain pointers, good only until the cells are destroyed.
template <class Test>
HexaMapLoader::Cells CellsWhere(Test test) {
    HexaMapLoader::Cells found;
    for (const auto& cell : Registered()) {
        if (cell && test(*cell)) found.push_back(cell.Get());
    }
    return found;
}

}  // namespace

float HexaMapLoader::HighestHeight() {
    return PerRun<BoardRegistry>().highestHeight;
}

Bounds HexaMapLoader::GetBounds() {
    Bounds bounds;
    for (const auto& cell : Registered()) {
        if (cell && cell->baseRenderer) bounds.Encapsulate(cell->baseRenderer->WorldBounds());
    }
    return bounds;
}

HexaMapLoader::Cells HexaMapLoader::GetListBases() {
    return CellsWhere([](const HexaBaseTile&) { return true; });
}

std::vector<Vec2Int> HexaMapLoader::GetListBasePosition() {
    std::vector<Vec2Int> coordinates;
    for (const HexaBaseTile* cell : GetListBases()) coordinates.push_back(cell->data.CP);
    return coordinates;
}

HexaBaseTile* HexaMapLoader::GetBaseTile(Vec2Int coordinate) {
    // A plain search through the whole list. Linking a board of 500 cells makes six such searches
    // for each cell, up to 1.5 million comparisons, so this is better not called for many cells in
    // every frame.
    for (const auto& cell : Registered()) {
        if (cell && cell->data.CP == coordinate) return cell.Get();
    }
    return nullptr;
}

HexaBaseTile* HexaMapLoader::GetBaseTileAtWorldPos(Vec3 position) {
    const Handle<HexGrid>& grid = PerRun<BoardRegistry>().grid;
    // There is no grid before the first build. A position beside the board also gives null, since
    // no cell has its coordinate.
    return grid ? GetBaseTile(grid->WorldToCell(position)) : nullptr;
}

HexaMapLoader::Cells HexaMapLoader::GetAdjancedTiles(Vec2Int coordinate) {
    // Odd rows are shifted to the right, so their neighbours above and below lie one column further.
    const int left = (coordinate.y & 1) - 1;
    Cells neighbours;
    // The steps must stay in the order that FindNeighbours uses. Places without a cell are left
    // out, so an entry's position in the result does not tell its direction: a corner cell may
    // return just two.
    for (const Vec2Int step :
         {Vec2Int(left, -1), {left + 1, -1}, {-1, 0}, {1, 0}, {left, 1}, {left + 1, 1}}) {
        if (HexaBaseTile* cell = GetBaseTile(coordinate + step)) neighbours.push_back(cell);
    }
    return neighbours;
}

HexaMapLoader::Cells HexaMapLoader::GetEmptyBaseTiles() {
    return CellsWhere([](const HexaBaseTile& cell) { return cell.IsFree(); });
}

HexaMapLoader::Cells HexaMapLoader::GetMovableBases() {
    return CellsWhere([](const HexaBaseTile& cell) { return cell.IsFree() || cell.IsMatchable(); });
}

bool HexaMapLoader::IsAnythingUnderWay() {
    return UnderWay::Any();
}

void HexaMapLoader::RemoveAllStacks() {
    for (HexaBaseTile* cell : GetListBases()) cell->RemoveStack();
}

std::vector<HexaTileColor> HexaMapLoader::GetListMostNeededColors() {
    std::vector<HexaTileColor> colors;
    for (const HexaBaseTile* cell : GetEmptyBaseTiles()) AddDistinct(colors, cell->GetMostNeededColor());
    return colors;
}

std::vector<HexaTileColor> HexaMapLoader::GetListMatchableColors() {
    std::vector<HexaTileColor> most;
    for (const HexaBaseTile* cell : GetListBases()) {
        // Tests for a stack and not for IsFree, so a closed cell without a stack takes part as
        // well.
        if (cell->HasTileStack()) continue;
        std::vector<HexaTileColor> colors = cell->GetListMatchableColors();
        // Only a longer list replaces the current one, so the first cell wins a tie: with 2, 3 and
        // 3 colours the second cell is taken. Its colours A, B, C are returned as C, B, A.
        if (colors.size() > most.size()) most = std::move(colors);
    }
    std::reverse(most.begin(), most.end());
    return most;
}

std::vector<HexaTileColor> HexaMapLoader::GetTrendingColors() {
    std::vector<HexaTileColor> shown, colors;
    for (const HexaBaseTile* cell : GetListBases())
        AddDistinct(colors, shown.emplace_back(cell->GetTopColor()));
    if (colors.empty()) return {HexaTileColor::R, HexaTileColor::B};
    const auto frequency = [&](HexaTileColor color) { return std::count(shown.begin(), shown.end(), color); };
    // The stable sort leaves equally frequent colours in the order in which the board first shows
    // them. Tops of G, R, R, B give the colours G, R, B with counts 1, 2, 1, and so the result R,
    // G, B.
    std::stable_sort(colors.begin(), colors.end(),
                     [&](HexaTileColor a, HexaTileColor b) { return frequency(a) > frequency(b); });
    return colors;
}
