#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/level/hexa_level_data.h"

/// A board as a practised person imagines it: what a drop will lead to, worked out at once and with no scene.
/// It only guides the automatic player's choice. What really happens is decided by the game, where things
/// that overlap in time can end differently.
class Forecast {
public:
    /// Tiles, wood and ice.
    struct Counts {
        int tiles = 0, wood = 0, ice = 0;
    };

    /// A level at its start.
    explicit Forecast(const HexaLevelData& level);
    /// A board in play, whose opened locks are NORMAL cells.
    Forecast(std::vector<HexaBaseData> cells, Counts score, Counts goal);

    /// Puts a stack on an empty cell and lets the board come to rest.
    void Drop(int cell, std::string stack);

    const std::vector<HexaBaseData>& Cells() const { return _cells; }
    const std::vector<int>& Neighbours(int cell) const { return (*_neighbours)[cell]; }
    const Counts& Score() const { return _score; }
    const Counts& Goal() const { return _goal; }

    bool IsOpen(int cell) const { return _cells[cell].TP == HexaBaseType::NORMAL; }
    bool IsEmpty(int cell) const { return IsOpen(cell) && _cells[cell].TS.empty(); }
    /// The letter on top of an open cell's stack, or 0.
    char Top(int cell) const { return IsOpen(cell) && !IsEmpty(cell) ? _cells[cell].TS.back() : '\0'; }
    int TopRun(int cell) const;
    int Size() const { return static_cast<int>(_cells.size()); }
    int EmptyCells() const;
    bool IsAtRest() const;
    bool IsWon() const;

private:
    static constexpr int NONE = -1;

    int NeighboursShowing(int cell, char color) const;
    int LikeNeighbours(int cell) const { return NeighboursShowing(cell, Top(cell)); }
    int MatchingColors(int cell) const;
    bool MustWait(int cell) const;
    bool IsPutOff(int cell) const;
    bool FlowsBack(int start, int dest) const;
    bool IsDueToClear(int cell) const;

    int BestStart() const;
    int FirstMovable() const;
    int Hop(int start) const;
    /// False when no tile moved.
    bool RunChain(int start, bool mayWait);
    bool ClearRuns();
    void HitLocksAround(int cell);

    std::vector<HexaBaseData> _cells;
    /// Shared by all the copies that one choice makes.
    std::shared_ptr<const std::vector<std::vector<int>>> _neighbours;
    Counts _score, _goal;
};
