/*
 * Decides which levels the map's nodes show and whether the map rests or climbs. Start compares
 * the player's level with cachedLevel: without a step up it shows the present level and listens
 * for profile changes, otherwise it spawns Climb. Climb gives the view a step count, and the view
 * calls back ChangeToCurrentState, OnCompleteMiniScroll and at the end OnCompletedScroll, which
 * starts the next level. The records in MapMemory must begin at cachedLevel when a climb starts,
 * because nodes and records are matched by their offset from the lowest.
 */
#include "game/screens/map/level_group.h"

#include <map>
#include <vector>

#include "engine/core/activity.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "game/flow/game_master.h"
#include "game/flow/profile/user_profile.h"
#include "game/screens/home/home_menu.h"
#include "game/screens/map/level_group_view.h"

namespace {

struct MapMemory {
    /// By the number of the level file.
    std::map<int, LevelState> levelStates;
    /// Consecutive displayed levels.
    std::vector<LevelButton> cachedLevelData;
    int cachedLevel = 1;
};

// Records hold the look of a level not yet reached; the lit look is worked out here when a node is
// drawn. NORMAL gives CURRENT and HARD gives HARD_CURRENT.
LevelState Reached(LevelState state) {
    return state == LevelState::NORMAL ? LevelState::CURRENT : LevelState::HARD_CURRENT;
}

}  // namespace

int& LevelGroup::cachedLevel() {
    return PerRun<MapMemory>().cachedLevel;
}

void LevelGroup::InitLevelData(int currentLevel, int loopLevel, int levelDisplay) {
    // A climb of 10 levels from level L asks for records up to L + 13, the fourteenth, so 15 cover
    // it.
    constexpr int RECORDS = 15;
    auto& memory = PerRun<MapMemory>();
    memory.cachedLevelData.clear();
    int number = GetRealLevelConfig(currentLevel, loopLevel);
    for (int i = 0; i < RECORDS; ++i) {
        const auto state = memory.levelStates.find(number);
        memory.cachedLevelData.push_back(
            {state == memory.levelStates.end() ? LevelState::NORMAL : state->second, levelDisplay + i});
        // After the last file the number returns to the loop's range, while the displayed level
        // keeps counting up.
        number = number < GameMaster::Instance()->MaxLevel() ? number + 1 : GameMaster::FIRST_LOOP_LEVEL + 1;
    }
}

int LevelGroup::GetRealLevelConfig(int currentLevel, int loopLevel) {
    return GameMaster::Instance()->LevelFileNumber(currentLevel, loopLevel);
}

const LevelButton* LevelGroup::GetKeyByIndex(int index) const {
    const auto& records = PerRun<MapMemory>().cachedLevelData;
    return index >= 0 && index < static_cast<int>(records.size()) ? &records[index] : nullptr;
}

// Records are consecutive, so the distance from the first is the index: with 12 first, level 15 is
// at index 3. Gives null when there are no records or the level lies outside them.
const LevelButton* LevelGroup::FindRecord(int levelDisplay) const {
    const LevelButton* first = GetKeyByIndex(0);
    return first ? GetKeyByIndex(levelDisplay - first->Level) : nullptr;
}

LevelState LevelGroup::GetCurrentLevelState(int levelDisplay) const {
    if (const LevelButton* record = FindRecord(levelDisplay)) return record->State;
    Log::Error("Can not get state of the given level");
    return LevelState::NORMAL;
}

// Fills the table rather than returning a state: each level file from 1 to MaxLevel is entered as
// NORMAL.
void LevelGroup::GetLevelState() {
    for (int number = 1; number <= GameMaster::Instance()->MaxLevel(); ++number)
        PerRun<MapMemory>().levelStates[number] = LevelState::NORMAL;
}

void LevelGroup::ChangeToCurrentState(int levelDisplay, int offset, bool isAnim, bool isAnimBig) {
    if (const LevelButton* record = FindRecord(levelDisplay))
        view->UpdateCurrentState(Reached(record->State), offset, isAnim, isAnimBig);
}

// Levels below the new one are drawn as reached. The new level itself stays unlit here, since
// OnCompletedScroll lights it with an animation.
void LevelGroup::OnCompleteMiniScroll(int levelDisplay) {
    if (const LevelButton* record = FindRecord(levelDisplay))
        view->UpdateLevelButton(levelDisplay >= _level ? record->State : Reached(record->State),
                                levelDisplay);
}

void LevelGroup::Start() {
    GameMaster& master = *GameMaster::Instance();
    // An empty table means the first map of this run, so the records are seeded from cachedLevel,
    // which starts at 1.
    if (PerRun<MapMemory>().levelStates.empty()) {
        GetLevelState();
        InitLevelData(0, 0, cachedLevel());
    }
    _level = master.DisplayLevel();
    // After a jump back there is nothing to climb, and a map that waited for it would stay locked.
    if (master.IsIncreaseLevel() && _level > cachedLevel()) {
        Spawn(Climb());
        return;
    }
    master.SetIsIncreaseLevel(false);
    ShowPresentLevel();
    // Signing in to another account changes the level under the open map.
    UserProfile& profile = master.GetUserProfile();
    Listen(profile.onReplaced, &LevelGroup::ShowPresentLevel);
    Listen(profile.onLevelChanged, [this](int) { ShowPresentLevel(); });
    Listen(profile.onLoopLevelChanged, [this](int) { ShowPresentLevel(); });
    onRested.Raise();
}

void LevelGroup::ShowPresentLevel() {
    const GameMaster& master = *GameMaster::Instance();
    // Storing the level here gives the next climb its starting point: with 7 shown now and 8
    // reached later, the map climbs one step.
    cachedLevel() = _level = master.DisplayLevel();
    InitLevelData(master.CurrentLevel(), master.LoopLevel(), _level);
    view->SetupContent();
    ChangeToCurrentState(_level, 0, false, false);
}

Task<> LevelGroup::Climb() {
    constexpr int FIRST_LOOK = 500;
    const Activity activity;
    lockView->SetActive(true);
    // Longer climbs are cut to their last 10 levels: from 3 to 20 the map starts at 10. The
    // records must then be rebuilt from that level.
    if (_level - cachedLevel() > MAX_LEVEL) {
        cachedLevel() = _level - MAX_LEVEL;
        InitLevelData(0, 0, cachedLevel());
    }
    // SetupContent draws each node from its record, so the lowest can be lit only after it.
    view->SetupContent();
    ChangeToCurrentState(cachedLevel(), 0, false, false);
    co_await Delay(FIRST_LOOK);
    if (view) view->StartProgressBarAnim(_level - cachedLevel());
}

Task<> LevelGroup::OnCompletedScroll() {
    constexpr int LAST_LOOK = 1000;
    const Activity activity;
    GameMaster& master = *GameMaster::Instance();
    // Cleared once the climb is done, so that the next Start does not repeat it.
    master.SetIsIncreaseLevel(false);
    ChangeToCurrentState(_level, 0, true, true);
    InitLevelData(master.CurrentLevel(), master.LoopLevel(), _level);
    view->PlayEffect();
    co_await Delay(LAST_LOOK);
    // Goes straight to StartGame, so the Play button's heart check is not made here.
    home->StartGame();
}
