#include "game/board/chain/merge_chain.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/activity.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/waits.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/hexa_stack.h"

namespace {

constexpr float DELAY_BEFORE_CHECK_LOSE = 0.9f;
constexpr float LEAST_SETTLE_WAIT = 0.3f;
/// A cell with more like neighbours is never chosen as a start; a chain must reach it.
constexpr int MOST_LIKE_NEIGHBOURS = 2;
/// With fewer empty cells than this, tiles flow the other way.
constexpr size_t CROWDED_BELOW = 4;

struct ChainState {
    /// Owns the tasks of one board.
    struct Board : Tracked {};

    std::optional<Board> board{std::in_place};
    /// A chain runs exactly while this is not empty.
    std::vector<Handle<HexaBaseTile>> assignedPath;
    float settleDelay = 0.4f;
    float countdown = DELAY_BEFORE_CHECK_LOSE;
    std::optional<Activity> countingDown;
    /// Whether the running chain was chosen as the best on the board, and has moved nothing yet.
    bool isFreshChoice = false;
    /// How many such chains in a row have ended in waiting.
    int fruitlessWaits = 0;
};

ChainState& State() {
    return PerRun<ChainState>();
}

size_t CountLikeNeighbours(const HexaBaseTile& cell) {
    return cell.AdjancedSameColorBases().size();
}

template <class Test>
HexaBaseTile* FirstNeighbour(const HexaBaseTile& cell, Test test) {
    for (const auto& neighbour : cell.adjancedTiles) {
        if (test(*neighbour)) return neighbour.Get();
    }
    return nullptr;
}

bool CanAnyStackMove() {
    const HexaMapLoader::Cells cells = HexaMapLoader::GetListBases();
    return std::any_of(cells.begin(), cells.end(),
                       [](const HexaBaseTile* cell) { return cell->CanMoveStack(); });
}

/// The first of the cells that can move whose colours are most in demand.
HexaBaseTile* FindBestStart(size_t mostLikeNeighbours) {
    const HexaMapLoader::Cells cells = HexaMapLoader::GetListBases();
    HexaBaseTile* best = nullptr;
    int bestScore = 0;
    for (HexaBaseTile* cell : cells) {
        if (!cell->IsMatchable() || CountLikeNeighbours(*cell) > mostLikeNeighbours) continue;
        int score = cell->GetMatchingColorCount();
        for (const HexaBaseTile* other : cells) score += cell->SameColorAs(*other);
        if (score <= bestScore) continue;
        best = cell;
        bestScore = score;
    }
    return best;
}

void SetHudInteractable(bool interactable) {
    if (HexaGameManager* manager = HexaGameManager::Instance()) manager->SetInteractable(interactable);
}

}  // namespace

float& MergeChain::DelayUntilCheck() {
    return State().settleDelay;
}

bool MergeChain::IsMoving() {
    return !State().assignedPath.empty();
}

void MergeChain::MoveHexaTile(HexaBaseTile& start, bool isContinued) {
    Post(start, isContinued ? Cause::Continuation : Cause::Change);
}

void MergeChain::Post(HexaBaseTile& start, Cause cause) {
    MainThreadQueue::Post([cell = Handle(start), cause, activity = Activity()] {
        if (!cell || (cause != Cause::Continuation && IsMoving())) return;
        if (cause != Cause::Continuation) State().isFreshChoice = cause == Cause::Choice;
        Step(*cell);
    });
}

void MergeChain::Step(HexaBaseTile& start) {
    auto& path = State().assignedPath;
    path.emplace_back(start);
    if (HexaBaseTile* next = FindHop(start)) return MoveHexaTile(*next, true);
    path.assign(1, start);

    HexaBaseTile* dest =
        FirstNeighbour(start, [&](const HexaBaseTile& other) { return start.IsCompatibleStack(other); });
    if (MustWait(start) || !dest) return OnCompletedAssignedPath();
    path.emplace_back(dest);
    State().isFreshChoice = false;
    State().fruitlessWaits = 0;
    Spawn(&*State().board, ShouldSwap(start, *dest) ? Transfer(dest, start) : Transfer(start, dest));
}

// A chain starts at the thin end of a group of like stacks, so that it gathers them all on its way.
HexaBaseTile* MergeChain::FindHop(const HexaBaseTile& start) {
    const auto& path = State().assignedPath;
    const std::vector<HexaBaseTile*> like = start.AdjancedSameColorBases();
    if (like.size() <= 1) return nullptr;
    const auto hop = std::find_if(like.begin(), like.end(), [&](HexaBaseTile* other) {
        return std::find(path.begin(), path.end(), Handle(other)) == path.end() &&
               CountLikeNeighbours(*other) <= like.size();
    });
    return hop == like.end() ? nullptr : *hop;
}

bool MergeChain::MustWait(const HexaBaseTile& start) {
    if (!start.NeedToWaitForRelease()) return false;
    Log::Error("Cell {} needs waiting", start.Object().name);
    const HexaBaseTile* alsoWaiting = FirstNeighbour(start, [&](const HexaBaseTile& other) {
        return other.NeedToWaitForRelease() && !start.SameColorAs(other);
    });
    if (alsoWaiting) {
        Log::Error("Cell {} needs waiting with different color", alsoWaiting->Object().name);
        return false;
    }
    return !IsWaitingInVain();
}

// A board that nothing is about to change leads to the same choice and the same wait for ever.
bool MergeChain::IsWaitingInVain() {
    const bool comesAgain = State().isFreshChoice || !FindBestStart(MOST_LIKE_NEIGHBOURS);
    return comesAgain && !HexaMapLoader::IsAnythingUnderWay() && ++State().fruitlessWaits > 1;
}

bool MergeChain::ShouldSwap(const HexaBaseTile& start, const HexaBaseTile& dest) {
    if (CountLikeNeighbours(dest) > 1) return false;
    if (start.NeedToWaitForRelease() != dest.NeedToWaitForRelease()) return start.NeedToWaitForRelease();
    if (start.NeedRelease() != dest.NeedRelease()) return dest.NeedRelease();
    return (HexaMapLoader::GetEmptyBaseTiles().size() < CROWDED_BELOW) != (start.GetColorsCount() < 2);
}

Task<> MergeChain::Transfer(Handle<HexaBaseTile> giver, Handle<HexaBaseTile> receiver) {
    const Activity activity;
    co_await giver->MoveTo(receiver);
    receiver->CanMoveStack() ? MoveHexaTile(*receiver, true) : OnCompletedAssignedPath();
}

void MergeChain::OnCompletedAssignedPath() {
    ResetMatchDelayTimer();
    CheckAndChainNext(1);
}

void MergeChain::InteruptCheckChainNext() {
    if (!IsMoving()) CheckAndChainNext(1);
}

void MergeChain::CheckAndChainNext(int acceptableCount) {
    Log::Debug("Looking for a chain, attempt {}", acceptableCount);
    if (HexaBaseTile* start = FindBestStart(acceptableCount)) {
        Log::Debug("Has At Least 1 Move");
        Log::Debug("Cell {} can move", start->Object().name);
        ClearPath("Found Way");
        return Post(*start, Cause::Choice);
    }
    if (acceptableCount < MOST_LIKE_NEIGHBOURS) return CheckAndChainNext(MOST_LIKE_NEIGHBOURS);

    ClearPath(fmt::format("Cant Find {} Times", acceptableCount));
    // Only the settle step starts a chain among cells that all have many like neighbours.
    if (State().countdown <= 0 && CanAnyStackMove()) ResetMatchDelayTimer();
}

void MergeChain::ClearPath(std::string_view location) {
    Log::Error("Clear Path By {}", location);
    State().assignedPath.clear();
}

void MergeChain::ResetMatchDelayTimer() {
    SetHudInteractable(false);
    // A countdown that starts at zero would never run out.
    State().countdown = std::max(0.001f, DelayUntilCheck());
    State().countingDown.emplace();
}

void MergeChain::CountDown() {
    float& countdown = State().countdown;
    if (!IsMoving() && countdown > 0 && (countdown -= Time::Delta()) <= 0) OnMovementsEnd();
}

void MergeChain::OnMovementsEnd() {
    State().countdown = 0;
    State().countingDown.reset();
    Spawn(&*State().board, Settle());
}

Task<> MergeChain::Settle() {
    const Activity activity;
    float wait = LEAST_SETTLE_WAIT;
    for (HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
        if (cell->HasTileStackAndActive()) wait = std::max(wait, cell->Stack()->CheckRemoveAllSameTile());
    }
    co_await DelaySeconds(std::nearbyint(wait * 1000) / 1000.0);
    const bool goesOn = LookForMove();
    SetHudInteractable(true);
    if (goesOn) co_return;
    // The board has come to rest, and a restart resumes it as it lies.
    if (HexaGameManager* manager = HexaGameManager::Instance()) manager->SaveFieldAndStack(false);

    // Tiles in flight may yet win the level or open a lock.
    co_await WaitUntil([] { return !HexaMapLoader::IsAnythingUnderWay(); });
    HexaGameManager* manager = HexaGameManager::Instance();
    if (!LookForMove() && manager) manager->CheckLose();
}

// True when the board goes on moving, in which case a later settle step has the last word.
bool MergeChain::LookForMove() {
    if (IsMoving() || State().countdown > 0) return true;
    if (!CanAnyStackMove()) return false;
    InteruptCheckChainNext();
    return true;
}

void MergeChain::Reset() {
    ChainState& state = State();
    state.board.emplace();
    state.assignedPath.clear();
    state.countdown = 0;
    state.countingDown.reset();
    state.fruitlessWaits = 0;
    SetHudInteractable(true);
}
