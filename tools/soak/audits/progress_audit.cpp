/*
 * Compares the live profile with the last known holdings in each frame, and with the stored record
 * when the game is left. A start takes its holdings from storage, so the first frame after it
 * shows whether everything was loaded. Hearts go their own way: the count noted on leaving becomes
 * the least that the next start must find, and is checked once the hearts are loaded.
 */
#include "soak/audits/progress_audit.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/json.h"
#include "engine/scene/world.h"
#include "game/board/boosters/boosters_config.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "soak/audits/stored_profile.h"

namespace {

// In the order of Holdings, whose indices also pick the rule for a fall: the level at 0 may not
// fall, the coins at 1 by a price, and the boosters from 2 on by one.
constexpr std::array NAMES{"levels won", "coins", "hammers", "swaps", "refreshes"};
constexpr size_t FIRST_BALANCE = 1;
constexpr size_t FIRST_BOOSTER = 2;
/// A button acts a moment after its tap.
constexpr int SPENDING_FRAMES = 12;
/// What the out-of-slot popup asks for a revive, dearer with each retry.
constexpr std::array REVIVE_PRICES{300, 350, 400, 500};

/// What one press may cost: a booster, a revive, or the hearts that are missing.
std::set<int> Prices() {
    std::set<int> prices(REVIVE_PRICES.begin(), REVIVE_PRICES.end());
    for (int hearts = 1; hearts <= HeartSystem::Instance()->maxHeart; ++hearts)
        prices.insert(HeartSystem::HeartPrice * hearts);
    const BoostersConfig& boosters = *BoostersConfig::Instance();
    for (int kind = 0; kind < boosters.Count(); ++kind) prices.insert(boosters.GetConfig(kind)->Price);
    return prices;
}

const ProfileData& LiveProfile() {
    return GameMaster::Instance()->GetUserProfile().Profile();
}

/// Start-up loads the hearts just before it sets the game going.
bool AreHeartsLoaded() {
    return World::Current().Find<Game>()->GetState() != Game::State::NONE;
}

}  // namespace

ProgressAudit::Holdings ProgressAudit::HoldingsOf(const ProfileData& profile) {
    Holdings held{profile.currentLevel + profile.loopLevel, profile.ingameCurrency};
    // A profile with fewer boosters leaves the rest at 0, and one with more has the surplus
    // ignored.
    for (size_t kind = 0; kind < std::min(profile.boosterDatas.size(), held.size() - FIRST_BOOSTER); ++kind)
        held[FIRST_BOOSTER + kind] = profile.boosterDatas[kind].amount;
    return held;
}

void ProgressAudit::OnStarted() {
    _spendingFrames = 0;
    // Without a new count, one that an earlier start had no time to check stays due.
    if (_heartsLeft) _heartsDue = _heartsLeft;
    _held = HoldingsOf(StoredProfile(_game.Storage()));
}

void ProgressAudit::OnFrame() {
    // Read before this frame's press is noted, so a press can excuse a fall only from the next
    // frame on. The frames do not run down while the game is paused.
    const bool maySpend = _spendingFrames > 0;
    if (maySpend && !_game.runtime->IsPaused()) --_spendingFrames;
    if (Input::Current().IsPointerDown()) _spendingFrames = SPENDING_FRAMES;
    const Holdings held = HoldingsOf(LiveProfile());
    for (size_t i = 0; i < held.size(); ++i) {
        if (held[i] >= _held[i]) continue;
        // A press pays once, exactly a price, or uses one booster.
        const int fall = _held[i] - held[i];
        const bool isSpent =
            maySpend && (i == FIRST_BALANCE ? Prices().contains(fall) : i >= FIRST_BOOSTER && fall == 1);
        if (!isSpent) throw DriveError("the {} fell from {} to {}", NAMES[i], _held[i], held[i]);
        // Closes the window, so that a second payment needs another press.
        if (i == FIRST_BALANCE) _spendingFrames = 0;
    }
    _held = held;
    CheckHearts();
}

void ProgressAudit::CheckHearts() {
    const HeartSystem& hearts = *HeartSystem::Instance();
    // The exchange clears the count, so it binds only once; after that hearts may be spent, and
    // the least is 0. More hearts than were left are fine, up to the maximum.
    const int least = _heartsDue && AreHeartsLoaded() ? *std::exchange(_heartsDue, {}) : 0;
    // The game has gone on since it was left, so the old count no longer tells what a start should
    // find.
    _heartsLeft.reset();
    if (hearts.CurrentHeart() < least || hearts.CurrentHeart() > hearts.maxHeart)
        throw DriveError("there are {} hearts, after {}", hearts.CurrentHeart(), least);
}

void ProgressAudit::OnLeft() {
    const ProfileData stored = StoredProfile(_game.Storage());
    // These fields decide whether the save is complete; the message lists the differences of the
    // whole profile.
    if (HoldingsOf(stored) != HoldingsOf(LiveProfile()) ||
        stored.savedLevelProgress != LiveProfile().savedLevelProgress ||
        stored.savedRandomStacks != LiveProfile().savedRandomStacks)
        throw DriveError("leaving did not store {}", DumpJson(nlohmann::json::diff(stored, LiveProfile())));
    if (AreHeartsLoaded()) _heartsLeft = HeartSystem::Instance()->CurrentHeart();
}
