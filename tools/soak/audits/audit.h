#pragma once

#include "hosts/headless/harness.h"

/// Watches one promise of the game, through all the runs of an install, and throws a DriveError when it is
/// broken. An audit changes nothing in the run that it watches.
class Audit {
public:
    explicit Audit(const Harness& game) : _game(game) {}
    virtual ~Audit() = default;

    /// A run has been started, and has had no frame yet.
    virtual void OnStarted() {}

    // These come only once the run has loaded the player's record.
    virtual void OnFrame() = 0;
    /// The game has gone to the background, and so has had its chance to save.
    virtual void OnLeft() {}
    /// A sign-in is putting another account's progress in the place of the player's, as they wish.
    virtual void OnAccountSwitch() {}

protected:
    const Harness& _game;
};
