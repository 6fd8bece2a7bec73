// The questions about colours that the rules put to a cell. Nothing is cached: a board is small.

#include <algorithm>

#include "game/board/cells/hexa_base_tile.h"
#include "game/board/stacks/hexa_stack.h"

namespace {

// False for a cell without neighbours. The handles are dereferenced untested, so adjancedTiles
// must hold live cells.
template <class Test>
bool AnyNeighbour(const HexaBaseTile& cell, Test test) {
    return std::any_of(cell.adjancedTiles.begin(), cell.adjancedTiles.end(),
                       [&](const Handle<HexaBaseTile>& neighbour) { return test(*neighbour); });
}

// Empty and closed cells all report N, so without the first test they would count as showing the
// same colour.
bool AnyNeighbourShows(const HexaBaseTile& cell, HexaTileColor color) {
    return color != HexaTileColor::N && AnyNeighbour(cell, [&](const HexaBaseTile& neighbour) {
               return neighbour.GetTopColor() == color;
           });
}

}  // namespace

// Null gives false, so CheckShowTopCount clears the label when no cell is under the carried stack.
bool HexaBaseTile::IsNeighbour(const HexaBaseTile* other) const {
    return AnyNeighbour(*this, [&](const HexaBaseTile& neighbour) { return &neighbour == other; });
}

// Reads the handle rather than Stack(), so asking for a colour does not discard an emptied stack.
HexaTileColor HexaBaseTile::GetTopColor() const {
    return _hexaStack && IsActive() ? _hexaStack->GetTopColor() : HexaTileColor::N;
}

// Searches down from the top for the first tile of another colour: R, B, B, G, G from the bottom
// gives B, and a stack of one colour gives N.
HexaTileColor HexaBaseTile::GetNextColor() const {
    if (!_hexaStack) return HexaTileColor::N;
    const HexaTileColor top = GetTopColor();
    const auto& tiles = _hexaStack->Tiles();
    const auto below =
        std::find_if(tiles.rbegin(), tiles.rend(), [&](const auto& tile) { return tile->color != top; });
    return below == tiles.rend() ? HexaTileColor::N : (*below)->color;
}

int HexaBaseTile::GetColorsCount() const {
    return _hexaStack ? static_cast<int>(_hexaStack->GetColorsInStack().size()) : 0;
}

int HexaBaseTile::TopRunLength() const {
    return HasTileStackAndActive() ? _hexaStack->TopRunLength() : 0;
}

// Distance plays no part, and a cell with a stack is like itself, so the sum in FindBestStart
// includes the cell being scored.
bool HexaBaseTile::SameColorAs(const HexaBaseTile& dest) const {
    return HasTileStack() && dest.HasTileStack() && GetTopColor() == dest.GetTopColor();
}

// Refuses N, so two closed cells are not compatible although SameColorAs may hold for them.
bool HexaBaseTile::IsCompatibleStack(const HexaBaseTile& target) const {
    return GetTopColor() != HexaTileColor::N && target.GetTopColor() == GetTopColor();
}

// Needs no IsActive test: a closed cell's top colour is N, which AnyNeighbourShows rejects.
// HasTileStack comes first and lets go of an emptied stack.
bool HexaBaseTile::CanMoveStack() const {
    return HasTileStack() && AnyNeighbourShows(*this, GetTopColor());
}

bool HexaBaseTile::NextToStack() const {
    return AnyNeighbour(*this,
                        [](const HexaBaseTile& neighbour) { return neighbour.HasTileStackAndActive(); });
}

bool HexaBaseTile::CanDropAndMatchWith(HexaTileColor color) const {
    return IsFree() && AnyNeighbourShows(*this, color);
}

std::vector<HexaBaseTile*> HexaBaseTile::AdjancedSameColorBases(HexaTileColor color,
                                                                bool includeReleasable) const {
    std::vector<HexaBaseTile*> found;
    if (!HasTileStackAndActive()) return found;
    if (color == HexaTileColor::N) color = GetTopColor();
    // GetTotalSameColorTiles calls the enclosing method again, but with includeReleasable false,
    // so the recursion ends after one level. Both tests are independent of `color`.
    const auto isReleasable = [&](const HexaBaseTile& neighbour) {
        return neighbour.CanBeReleasedToMatchWithColor(GetTopColor()) ||
               neighbour.GetTotalSameColorTiles() >= HexaStack::TILE_REQUIRED_COUNT;
    };
    for (const auto& neighbour : adjancedTiles) {
        if (!neighbour->HasTileStackAndActive()) continue;
        if (neighbour->GetTopColor() == color || (includeReleasable && isReleasable(*neighbour)))
            found.push_back(neighbour.Get());
    }
    return found;
}

int HexaBaseTile::GetMatchingColorCount() const {
    if (!HasTileStackAndActive()) return 0;
    int count = 0;
    // The bool adds 0 or 1, so a colour that two neighbours show counts once: R, B and G beside
    // cells showing R, R and G give 2.
    for (const HexaTileColor color : _hexaStack->GetColorsInStack()) count += AnyNeighbourShows(*this, color);
    return count;
}

bool HexaBaseTile::IsNextColorMatch(HexaTileColor comparedColor) const {
    return CanMoveStack() && comparedColor != HexaTileColor::N && comparedColor == GetNextColor();
}

// Say this cell shows B and a neighbour has B under a top run of R. If that neighbour has an R
// cell to pour onto, it will soon show B too, so waiting lets the two B runs meet.
bool HexaBaseTile::NeedToWaitForRelease() const {
    return AnyNeighbour(
        *this, [&](const HexaBaseTile& neighbour) { return neighbour.IsNextColorMatch(GetTopColor()); });
}

// Stricter than IsNextColorMatch: NeedRelease also asks that neighbours show at least two of this
// stack's colours.
bool HexaBaseTile::CanBeReleasedToMatchWithColor(HexaTileColor color) const {
    return CanMoveStack() && NeedRelease() && color == GetNextColor();
}

// A top run of 4 beside like runs of 3 and 5 gives 12. An empty or closed cell gives 0, since both
// parts are then empty.
int HexaBaseTile::GetTotalSameColorTiles() const {
    int total = TopRunLength();
    for (const HexaBaseTile* neighbour : AdjancedSameColorBases()) total += neighbour->TopRunLength();
    return total;
}

std::vector<HexaTileColor> HexaBaseTile::GetListMatchableColors() const {
    std::vector<HexaTileColor> colors;
    // AddDistinct drops N, so empty and closed neighbours add nothing.
    for (const auto& neighbour : adjancedTiles) AddDistinct(colors, neighbour->GetTopColor());
    return colors;
}

HexaTileColor HexaBaseTile::GetMostNeededColor() const {
    HexaTileColor color = HexaTileColor::N;
    int most = 0;
    for (const auto& neighbour : adjancedTiles) {
        const int total = neighbour->GetTotalSameColorTiles();
        // Ties keep the earlier neighbour: totals of 6, 9 and 9 choose the second. Starting from 0
        // also rules out empty and closed neighbours, so N remains if there is nothing else.
        if (total <= most) continue;
        most = total;
        color = neighbour->GetTopColor();
    }
    return color;
}

HexaBaseTile* HexaBaseTile::GetMatchableBase() const {
    const std::vector<HexaBaseTile*> like = AdjancedSameColorBases();
    for (HexaBaseTile* neighbour : like) {
        // Neighbour links are taken to run both ways, so a like neighbour's list contains this
        // cell, and a size of 1 means it has no other.
        if (neighbour->AdjancedSameColorBases().size() == 1) return neighbour;
    }
    return like.empty() ? nullptr : like.front();
}
