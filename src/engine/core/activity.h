#pragma once

#include <memory>

#include "engine/core/runtime.h"

/// While one exists, the game is not at rest: it is about to change without the player doing anything. A task
/// that spends time in waits holds one as a local, so that whoever drives the game knows to wait too. Tweens
/// and animators need none. Never hold one across a wait for the player, or in an endless loop.
class Activity {
public:
    static bool AnyUnderWay() { return PerRun<Ledger>().token.use_count() > 1; }

private:
    struct Ledger {
        std::shared_ptr<bool> token = std::make_shared<bool>();
    };

    std::shared_ptr<bool> _token = PerRun<Ledger>().token;
};
