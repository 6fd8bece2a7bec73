#include "soak/audits/progress_audit.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/json.h"
#include "engine/scene/world.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "soak/audits/stored_profile.h"

namespace {

constexpr std::array NAMES{"levels won", "coins", "hammers", "swaps", "refreshes"};
constexpr size_t FIRST_BALANCE = 1;
constexpr size_t FIRST_BOOSTER = 2;
/// A button acts a moment after its tap.
constexpr int SPENDING_FRAMES = 12;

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
    for (size_t kind = 0; kind < std::min(profile.boosterDatas.size(), held.size() - FIRST_BOOSTER); ++kind)
        held[FIRST_BOOSTER + kind] = profile.boosterDatas[kind].amount;
    return held;
}

void ProgressAudit::OnStarted() {
    _spendingFrames = 0;
    if (_heartsLeft) _heartsDue = _heartsLeft;
    _held = HoldingsOf(StoredProfile(_game.Storage()));
}

void ProgressAudit::OnFrame() {
    const bool maySpend = _spendingFrames > 0;
    if (maySpend && !_game.runtime->IsPaused()) --_spendingFrames;
    if (Input::Current().IsPointerDown()) _spendingFrames = SPENDING_FRAMES;
    const Holdings held = HoldingsOf(LiveProfile());
    for (size_t i = 0; i < held.size(); ++i) {
        const int least = maySpend && i >= FIRST_BALANCE ? 0 : _held[i];
        if (held[i] < least) throw DriveError("the {} fell from {} to {}", NAMES[i], _held[i], held[i]);
    }
    _held = held;
    CheckHearts();
}

void ProgressAudit::CheckHearts() {
    const HeartSystem& hearts = *HeartSystem::Instance();
    const int least = _heartsDue && AreHeartsLoaded() ? *std::exchange(_heartsDue, {}) : 0;
    _heartsLeft.reset();
    if (hearts.CurrentHeart() < least || hearts.CurrentHeart() > hearts.maxHeart)
        throw DriveError("there are {} hearts, after {}", hearts.CurrentHeart(), least);
}

void ProgressAudit::OnLeft() {
    const ProfileData stored = StoredProfile(_game.Storage());
    if (HoldingsOf(stored) != HoldingsOf(LiveProfile()) ||
        stored.savedLevelProgress != LiveProfile().savedLevelProgress ||
        stored.savedRandomStacks != LiveProfile().savedRandomStacks)
        throw DriveError("leaving did not store {}", DumpJson(nlohmann::json::diff(stored, LiveProfile())));
    if (AreHeartsLoaded()) _heartsLeft = HeartSystem::Instance()->CurrentHeart();
}
