#pragma once

#include <string_view>

#include "engine/core/task.h"

class HexaBaseTile;

/// Makes the tiles flow. A *chain* pours one top run after another onto a like neighbour, a step a frame, and
/// only one runs at a time. When none is left to run the board *settles*: finished runs are cleared, and a
/// board on which nothing can move is asked whether it is lost.
///
/// Which stack gives and which receives decides every game, so the order of neighbours and of ties matters.
class MergeChain {
public:
    /// Seconds from a drop or the end of a chain to the settle step.
    static float& DelayUntilCheck();

    static bool IsMoving();
    /// Posts a step from `start`. One that does not continue the running chain does nothing while there is
    /// one.
    static void MoveHexaTile(HexaBaseTile& start, bool isContinued);
    /// Starts a chain from the best cell with at most `acceptableCount` like neighbours, or else at most two.
    static void CheckAndChainNext(int acceptableCount);
    /// Looks for a chain to start, unless one runs.
    static void InteruptCheckChainNext();
    static void OnCompletedAssignedPath();
    static void ClearPath(std::string_view location);
    /// Whether the tiles flow from `dest` to `start` rather than the other way.
    static bool ShouldSwap(const HexaBaseTile& start, const HexaBaseTile& dest);

    /// Locks the HUD and starts the countdown to the settle step.
    static void ResetMatchDelayTimer();
    /// Runs that countdown, which pauses while a chain runs. Called once a frame.
    static void CountDown();
    /// The settle step.
    static void OnMovementsEnd();

    /// Ends the chain and the settling of a board that is going away.
    static void Reset();

private:
    /// Why a step is posted: a cell has changed, it is the best start on the board, or a chain has reached
    /// it.
    enum class Cause { Change, Choice, Continuation };

    static void Post(HexaBaseTile& start, Cause cause);
    static void Step(HexaBaseTile& start);
    static HexaBaseTile* FindHop(const HexaBaseTile& start);
    static bool MustWait(const HexaBaseTile& start);
    static bool IsWaitingInVain();
    static Task<> Transfer(Handle<HexaBaseTile> giver, Handle<HexaBaseTile> receiver);
    static Task<> Settle();
    static bool LookForMove();
};
