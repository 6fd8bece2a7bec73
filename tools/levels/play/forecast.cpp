/*
 * Plays out one drop on a board until nothing more can move. A stack is a string whose last letter
 * is its top, and neighbouring open cells with equal tops merge by moving whole runs of that
 * letter. Drop drives the work: RunChain passes runs from cell to cell, with Hop picking the giver
 * and FlowsBack the direction, then ClearRuns removes long runs and hits the locks around them,
 * which can set off more moves. All of this changes _cells and _score in place, while the
 * neighbour table is built once and shared between copies.
 */
#include "levels/play/forecast.h"

#include <algorithm>

#include "levels/edit/level_shape.h"

namespace {

constexpr int RUN_TO_CLEAR = 10;
constexpr int LOCK_PIECES = 3;
/// With fewer empty cells than this, tiles flow the other way.
constexpr int CROWDED_BELOW = 4;

bool TakesHits(const HexaBaseData& cell) {
    return cell.TP == HexaBaseType::WOOD || cell.TP == HexaBaseType::ICE;
}

/// The letter under the top run, or 0.
char NextColor(const std::string& stack) {
    const size_t below = stack.empty() ? std::string::npos : stack.find_last_not_of(stack.back());
    return below == std::string::npos ? '\0' : stack[below];
}

}  // namespace

Forecast::Forecast(const HexaLevelData& level)
    : Forecast(level.mapData, {}, {level.maxScore, level.maxWood, level.maxIce}) {
    for (HexaBaseData& cell : _cells) {
        // A lock in a fresh level takes at least three hits: a C of 0 becomes 3, a C of 5 stays.
        // The other constructor keeps C as given, since there it counts the hits that are left.
        if (TakesHits(cell)) cell.C = std::max(cell.C, LOCK_PIECES);
    }
}

Forecast::Forecast(std::vector<HexaBaseData> cells, Counts score, Counts goal)
    : _cells(std::move(cells)),
      _neighbours(std::make_shared<std::vector<std::vector<int>>>(FindNeighbours(_cells))),
      _score(score),
      _goal(goal) {}

void Forecast::Drop(int cell, std::string stack) {
    _cells[cell].TS = std::move(stack);
    if (LikeNeighbours(cell) > 0) RunChain(cell, true);
    // The rounds come to an end because a transfer joins two runs into one and a clear takes tiles
    // away, and nothing here adds a run.
    for (;;) {
        // A start that was put off would be chosen again and again, so the second time it does not wait.
        for (int start; (start = BestStart()) != NONE;) {
            if (!RunChain(start, true)) RunChain(start, false);
        }
        const bool cleared = ClearRuns();
        const int movable = FirstMovable();
        if (movable == NONE && !cleared) return;
        // BestStart passes over cells with three or more like neighbours, so a movable cell can
        // remain when it finds none. That cell is forced here, unless BestStart now has a choice
        // for the next round.
        if (movable != NONE && !RunChain(movable, true) && BestStart() == NONE) RunChain(movable, false);
    }
}

int Forecast::TopRun(int cell) const {
    const std::string& stack = _cells[cell].TS;
    // In a stack of one letter the search gives npos, and the unsigned subtraction wraps round to
    // the full size: "BBB" gives 3, "ABB" gives 3 - 1 - 0 = 2.
    return Top(cell) ? static_cast<int>(stack.size() - 1 - stack.find_last_not_of(stack.back())) : 0;
}

int Forecast::EmptyCells() const {
    int count = 0;
    for (int cell = 0; cell < Size(); ++cell) count += IsEmpty(cell);
    return count;
}

bool Forecast::IsAtRest() const {
    for (int cell = 0; cell < Size(); ++cell) {
        if (IsDueToClear(cell)) return false;
    }
    return FirstMovable() == NONE;
}

bool Forecast::IsWon() const {
    return _score.tiles >= _goal.tiles && _score.wood >= _goal.wood && _score.ice >= _goal.ice;
}

int Forecast::NeighboursShowing(int cell, char color) const {
    // Empty and closed cells show 0 too, so without this they would count as like each other.
    if (!color) return 0;
    int count = 0;
    for (const int other : Neighbours(cell)) count += Top(other) == color;
    return count;
}

int Forecast::MatchingColors(int cell) const {
    const std::string& stack = _cells[cell].TS;
    int count = 0;
    // Each letter counts once, at its first place in the stack, however deep it lies: "ABA" beside
    // tops A and B gives 2.
    for (size_t i = 0; i < stack.size(); ++i)
        count += stack.find(stack[i]) == i && NeighboursShowing(cell, stack[i]) > 0;
    return count;
}

// True when a neighbour that can itself move has this cell's letter right under its top run, so
// this cell may soon receive more.
bool Forecast::MustWait(int cell) const {
    return Top(cell) && std::ranges::any_of(Neighbours(cell), [&](int other) {
               return NextColor(_cells[other].TS) == Top(cell) && LikeNeighbours(other) > 0;
           });
}

// A waiting neighbour with another top lifts the delay, or cells could hold each other up.
bool Forecast::IsPutOff(int cell) const {
    return MustWait(cell) && std::ranges::none_of(Neighbours(cell), [&](int other) {
               return MustWait(other) && Top(other) != Top(cell);
           });
}

// Decides whether dest gives its run to start instead. The tests go from strongest to weakest, and
// each one is reached only when those before it do not tell the two cells apart.
bool Forecast::FlowsBack(int start, int dest) const {
    if (LikeNeighbours(dest) > 1) return false;
    if (MustWait(start) != MustWait(dest)) return MustWait(start);
    if ((MatchingColors(dest) > 1) != (MatchingColors(start) > 1)) return MatchingColors(dest) > 1;
    // With four or more empty cells a one-letter start receives and grows towards a clear. With
    // three or fewer it gives its whole stack away and so frees its cell.
    return (EmptyCells() < CROWDED_BELOW) != !NextColor(_cells[start].TS);
}

bool Forecast::IsDueToClear(int cell) const {
    return TopRun(cell) >= RUN_TO_CLEAR && LikeNeighbours(cell) == 0;
}

int Forecast::BestStart() const {
    int best = NONE, bestRank = 0;
    // Cells with a single like neighbour come first, and those with two are tried only when there
    // are none.
    for (int mostLike = 1; mostLike <= 2 && best == NONE; ++mostLike) {
        for (int cell = 0; cell < Size(); ++cell) {
            const int like = LikeNeighbours(cell);
            if (like == 0 || like > mostLike) continue;
            int rank = MatchingColors(cell);
            for (int other = 0; other < Size(); ++other) rank += Top(other) == Top(cell);
            // The strict comparison leaves a tie to the lowest cell index.
            if (rank > bestRank) std::tie(best, bestRank) = std::pair(cell, rank);
        }
    }
    return best;
}

int Forecast::FirstMovable() const {
    for (int cell = 0; cell < Size(); ++cell) {
        if (LikeNeighbours(cell) > 0) return cell;
    }
    return NONE;
}

// Walks to the edge of a group of equal tops, so that the group is gathered inwards and none is
// left behind. In a row of three the middle has two like neighbours, so the walk goes on to an
// end, which has one.
int Forecast::Hop(int start) const {
    std::vector<int> path;
    for (int cell = start;;) {
        const int like = LikeNeighbours(cell);
        if (like <= 1) return cell;
        path.push_back(cell);
        const auto next = std::ranges::find_if(Neighbours(cell), [&](int other) {
            return Top(other) == Top(cell) && LikeNeighbours(other) <= like &&
                   std::ranges::find(path, other) == path.end();
        });
        if (next == Neighbours(cell).end()) return cell;
        cell = *next;
    }
}

bool Forecast::RunChain(int start, bool mayWait) {
    bool moved = false;
    while (LikeNeighbours(start) > 0) {
        int giver = Hop(start);
        // Without mayWait just the first transfer is forced; after it the chain may stop to wait
        // again.
        if ((mayWait || moved) && IsPutOff(giver)) break;
        int receiver =
            *std::ranges::find_if(Neighbours(giver), [&](int other) { return Top(other) == Top(giver); });
        if (FlowsBack(giver, receiver)) std::swap(giver, receiver);

        const int run = TopRun(giver);
        _cells[receiver].TS.append(run, Top(giver));
        _cells[giver].TS.resize(_cells[giver].TS.size() - run);
        moved = true;
        start = receiver;
    }
    return moved;
}

bool Forecast::ClearRuns() {
    std::vector<int> cleared;
    for (int cell = 0; cell < Size(); ++cell) {
        if (!IsDueToClear(cell)) continue;
        const int run = TopRun(cell);
        _cells[cell].TS.resize(_cells[cell].TS.size() - run);
        _score.tiles = std::min(_score.tiles + run, _goal.tiles);
        cleared.push_back(cell);
    }
    // Locks are hit after the scan, so a cell opened by a clear cannot change which runs were due
    // in it. Two cleared cells beside one lock hit it twice.
    for (const int cell : cleared) HitLocksAround(cell);
    for (HexaBaseData& cell : _cells) {
        if (cell.TP == HexaBaseType::SCORE && _score.tiles >= cell.C) cell.TP = HexaBaseType::NORMAL;
    }
    return !cleared.empty();
}

void Forecast::HitLocksAround(int cell) {
    for (const int other : Neighbours(cell)) {
        HexaBaseData& lock = _cells[other];
        if (!TakesHits(lock) || --lock.C > 0) continue;
        const auto counter = lock.TP == HexaBaseType::WOOD ? &Counts::wood : &Counts::ice;
        _score.*counter = std::min(_score.*counter + 1, _goal.*counter);
        lock.TP = HexaBaseType::NORMAL;
    }
}
