/*
 * Builds the analytics record of a stopped level from the game master's present state, and formats
 * prices for buttons.
 */
#include "game/screens/popups/continue_record.h"

#include <fmt/format.h>

#include "game/flow/game_master.h"

using RozovezEver::ContinueFailedTrackingParam;
using RozovezEver::ContinueGameType;
using RozovezEver::FailReason;

ContinueFailedTrackingParam MakeContinueRecord(FailReason reason, ContinueGameType type, int retryCount) {
    // The coin balance is read at this moment, so later spending does not show.
    GameMaster& master = *GameMaster::Instance();
    return {reason,
            type,
            master.DisplayLevel(),
            master.CurrentLevel(),
            master.LoopLevel(),
            retryCount,
            master.GetUserProfile().InGameCurrency()};
}

std::string PriceText(int price) {
    return fmt::format("{} <sprite index=0>", price);
}
