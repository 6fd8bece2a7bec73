#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/world.h"
#include "game/board/boosters/booster_type.h"
#include "game/flow/tutorial/tutorial_data.h"
#include "game/framework/singletons/mono_singleton.h"

class RectTransform;
class UIPopup;

namespace Cellvane {
class Level;
}

/// Runs a tutorial that is given as data: one command at a time, at most one a frame, and then records it as
/// passed. To start one, call SetLevel, GetTutorialData, SetupEvent and ReInitTutorial. The shipped game has
/// none; the guide of its first level is scripted.
class TutorialSystem : public MonoSingleton<TutorialSystem> {
public:
    void SetLevel(Cellvane::Level* level);
    /// Queues the commands of the first tutorial that belongs to the displayed level, if any does.
    void GetTutorialData();
    /// Tells the level that there is no tutorial to wait for.
    void InitTutorial();
    /// Listens to the player's actions in the level, until ClearData.
    void SetupEvent();
    /// Runs the queued tutorial from its first command.
    void ReInitTutorial();
    /// Stops the tutorial and removes what it has shown. Its commands stay queued.
    void ClearData();
    void ClearCachedCommand();

    void IsTriggeredScrewUp() { triggeredScrewUp.Raise(); }
    /// Putting a piece back where it was starts a GAMEPLAY tutorial over.
    void IsTriggeredScrewDown(bool isDifferentHole);
    void IsTriggeredBoosterUndo() { triggeredBoosterUndo.Raise(); }
    void IsTriggeredBoosterScrew() { triggeredBoosterScrew.Raise(); }
    void IsTriggeredBoosterHammer() { triggeredBoosterHammer.Raise(); }

    // What the commands do.
    void ClearExistingItemCommand();
    void FreeBoosterCommand(Cellvane::BoosterType type, bool isFree);
    void OverrideSortingCommand(Cellvane::BoosterType type);
    void DeOverrideSortingCommand(Cellvane::BoosterType type);
    void TriggerBoosterAnim(Cellvane::BoosterType type);
    void ShowBubbleCommand(const ObjectTemplate& bubble, Vec3 position, std::string_view textID);
    void ShowHandCommand(const ObjectTemplate& hand, Vec3 position, float rotation);
    void SpawnOverlayCommand(const ObjectTemplate& overlay);
    /// Completes the current command when the player continues; never, if there is no hint popup.
    void ShowTutorialPopupCommand();
    /// Completes the current command after `duration` milliseconds of game time.
    void WaitForTimeCommand(int duration);

    Event<> triggeredScrewUp;
    Event<> triggeredScrewDown;
    Event<> triggeredBoosterUndo;
    Event<> triggeredBoosterScrew;
    Event<> triggeredBoosterHammer;

    std::vector<TutorialData> tutorialDatas;
    /// Where hands, bubbles and overlays appear.
    Handle<RectTransform> parent;

private:
    using Command = std::shared_ptr<TutorialCommand>;

    Task<> ExecuteCommands();
    void Finish();
    /// Ends the sequence and whatever its command waits for, so that nothing completes a later one.
    void StopSequence();
    Task<> CompleteAfter(int milliseconds);
    Task<> CompleteOnContinue();

    void CreateCachedItemParent();
    SceneObject& AddItem(const ObjectTemplate& item);
    template <class Content>
    Content* AddItemWith(const ObjectTemplate& item, std::string_view complaint);

    Handle<Cellvane::Level> _level;
    std::optional<TutorialType> _curTutorial;
    std::deque<Command> _tutorialCommands;
    std::deque<Command> _tutorialCommandsPassed;
    Command _command;
    TaskHandle _sequence;
    TaskHandle _wait;
    std::vector<Subscription> _levelEvents;
    Handle<SceneObject> _tutorialItemParent;
    std::vector<Handle<SceneObject>> _cachedTutorialItem;
    Handle<UIPopup> _hint;
};
