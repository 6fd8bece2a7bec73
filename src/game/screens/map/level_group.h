#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/screens/map/level_button_view.h"

class HomeMenu;
class LevelGroupView;

/// The logic of the level map: which levels its nodes stand for, and the step up after a win, at whose end
/// the next level starts by itself. Its records outlive the home screen.
class LevelGroup : public Component {
public:
    /// The most levels that one animation climbs.
    static constexpr int MAX_LEVEL = 10;

    /// The displayed level of the lowest node.
    static int& cachedLevel();

    /// Rebuilds the records, from `levelDisplay` up.
    void InitLevelData(int currentLevel, int loopLevel, int levelDisplay);
    /// The number of the level file.
    static int GetRealLevelConfig(int currentLevel, int loopLevel);
    const LevelButton* GetKeyByIndex(int index) const;
    LevelState GetCurrentLevelState(int levelDisplay) const;
    static LevelState DifficultyConverter(std::string_view diff) {
        return diff == "Hard" ? LevelState::HARD : LevelState::NORMAL;
    }
    void GetLevelState();

    /// Lights the node `offset` above the lowest, which stands for that level.
    void ChangeToCurrentState(int levelDisplay, int offset, bool isAnim, bool isAnimBig);
    /// The node that has just left the bottom is to show that level.
    void OnCompleteMiniScroll(int levelDisplay);
    Task<> OnCompletedScroll();

    void Start() override;

    /// Raised when the map has appeared and no level is about to start by itself.
    Event<> onRested;

    Handle<LevelGroupView> view;
    Handle<HomeMenu> home;
    /// Blocks input while the map climbs.
    Handle<SceneObject> lockView;

private:
    const LevelButton* FindRecord(int levelDisplay) const;
    void ShowPresentLevel();
    Task<> Climb();

    int _level = 1;
};
