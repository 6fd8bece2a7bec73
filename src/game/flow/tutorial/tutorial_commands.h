/*
 * Defines the steps from which tutorials are built as data. The runner in TutorialSystem calls
 * Execute once, then polls isComplete each frame: instant steps set it within Execute, the others
 * when a popup, a timer, a flyer or a player action reports back. Steps are shared and run again
 * after a restart, so what a step keeps while it waits must be undone in Reset.
 */
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "game/board/boosters/booster_type.h"
#include "game/flow/tutorial/tutorial_data.h"
#include "game/flow/tutorial/tutorial_system.h"

/// The base of the steps that are complete as soon as they have run.
class InstantCommand : public TutorialCommand {
public:
    // Final, so that a derived step can only supply Run and cannot forget to complete itself.
    void Execute() final;

private:
    virtual void Run(TutorialSystem& system) = 0;
};

/// Hides all that the tutorial has shown so far.
struct ClearExistingItemCommand : InstantCommand {
    void Run(TutorialSystem& system) override { system.ClearExistingItemCommand(); }
};

struct FreeBoosterCommand : InstantCommand {
    void Run(TutorialSystem& system) override { system.FreeBoosterCommand(booster, isFreeOn); }

    Cellvane::BoosterType booster = Cellvane::BoosterType::NONE;
    bool isFreeOn = false;
};

struct HighlighBoosterCommand : InstantCommand {
    void Run(TutorialSystem& system) override { system.OverrideSortingCommand(type); }

    Cellvane::BoosterType type = Cellvane::BoosterType::NONE;
};

// Reset on the highlight step clears only its completion flag, so taking the highlight off needs
// this separate step.
struct UnHighlighBoosterCommand : InstantCommand {
    void Run(TutorialSystem& system) override { system.DeOverrideSortingCommand(type); }

    Cellvane::BoosterType type = Cellvane::BoosterType::NONE;
};

struct ShowBubbleCommand : InstantCommand {
    void Run(TutorialSystem& system) override { system.ShowBubbleCommand(bubble, bb_position, text_ID); }

    ObjectTemplate bubble;
    /// A localisation key.
    std::string text_ID;
    Vec3 bb_position{0};
};

struct ShowHandCommand : InstantCommand {
    void Run(TutorialSystem& system) override { system.ShowHandCommand(hand, h_position, h_rotation); }

    ObjectTemplate hand;
    Vec3 h_position{0};
    float h_rotation = 0;
};

struct SpawnOverlayCommand : InstantCommand {
    void Run(TutorialSystem& system) override { system.SpawnOverlayCommand(overlay); }

    ObjectTemplate overlay;
};

/// Complete when the player has dismissed the hint popup.
struct ShowTutorialPopupCommand : TutorialCommand {
    void Execute() override;
};

/// Complete when whoever flies the booster calls SetComplete.
struct SpawnFlyerCommand : TutorialCommand {
    void Execute() override {}
    // Starts the booster's animation in the level, then completes the step.
    void SetComplete();

    Cellvane::BoosterType booster = Cellvane::BoosterType::NONE;
    Vec3 pos{0};
    int numberBooster = 0;
};

/// Complete after a span of game time.
struct WaitTimerCommand : TutorialCommand {
    void Execute() override;

    int durationInMilisecond = 0;
};

/// Complete at the first `action` of the player after it has started.
template <Event<> TutorialSystem::*action>
class WaitActionCommand : public TutorialCommand {
public:
    // Subscribes only now, so actions before this step do not count. The singleton is looked up
    // when the step runs, so the tutorial data can be built before it exists.
    void Execute() override {
        _waiting = (TutorialSystem::Instance().*action).Subscribe([this] { CompleteWaiting(); });
    }
    // Drops the subscription too, or an action after a restart could complete a step that is not
    // running.
    void Reset() override {
        _waiting = {};
        TutorialCommand::Reset();
    }
    void CompleteWaiting() {
        // One action is enough: later ones no longer reach this step until it is executed again.
        _waiting = {};
        IsContinue();
    }

private:
    Subscription _waiting;
};

using WaitActionBoosterHammerCommand = WaitActionCommand<&TutorialSystem::triggeredBoosterHammer>;
using WaitActionBoosterScrewCommand = WaitActionCommand<&TutorialSystem::triggeredBoosterScrew>;
using WaitActionBoosterUndoCommand = WaitActionCommand<&TutorialSystem::triggeredBoosterUndo>;
using WaitActionScrewUpCommand = WaitActionCommand<&TutorialSystem::triggeredScrewUp>;
using WaitActionScrewDownCommand = WaitActionCommand<&TutorialSystem::triggeredScrewDown>;
