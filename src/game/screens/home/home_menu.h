#pragma once

#include "game/screens/home/base_home_menu.h"

class LevelsCollection;

/// The home page, with the rule of its Play button.
class HomeMenu : public BaseHomeMenu {
public:
    /// Starts the level for a player who has an unfinished board or a heart.
    void OnPlayButtonPressed();
    /// Starts the level whatever the hearts.
    void StartGame();
    bool CheckLive() const;
    /// Null until the page has been in a cell.
    const LevelsCollection* GetLevelData() const;
    /// It is the whole view that locks.
    void LockAction(bool /*isLock*/) {}
};
