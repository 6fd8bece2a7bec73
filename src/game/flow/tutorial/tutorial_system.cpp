/*
 * Plays tutorial steps through a coroutine that takes the front command of a queue, runs it and
 * waits for its completion flag before it moves the command to the passed list. `_command` names
 * the running step, and the popup and timer coroutines complete whatever step it names, so
 * StopSequence cancels them together with the sequence. Level events come in through SetupEvent
 * and go out again as the triggered events that waiting steps subscribe to. Instantiated items are
 * tracked in one list so that ClearData can destroy them.
 */
#include "game/flow/tutorial/tutorial_system.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_popup.h"
#include "game/flow/game_master.h"
#include "game/flow/level/level.h"
#include "game/flow/tutorial/tutorial_items.h"
#include "game/framework/localization/localization.h"
#include "game/monetisation/ads/ad_policy.h"

using Cellvane::BoosterType;

namespace {

constexpr const char* HINT_POPUP = "Hint_Undo";

}  // namespace

void TutorialSystem::SetLevel(Cellvane::Level* level) {
    _level = level;
}

// Appends to the queue, so an earlier tutorial has to be cleared with ClearCachedCommand first.
// With no match `_curTutorial` stays unset, which makes ReInitTutorial report that there is no
// tutorial.
void TutorialSystem::GetTutorialData() {
    for (const TutorialData& tutorial : tutorialDatas) {
        if (tutorial.levelUnlock != GameMaster::Instance()->DisplayLevel()) continue;
        _curTutorial = tutorial.type;
        for (const Command& command : tutorial.commands) {
            // The command object is shared with the data and may still be marked complete from an
            // earlier run.
            command->Reset();
            _tutorialCommands.push_back(command);
        }
        return;
    }
}

void TutorialSystem::InitTutorial() {
    Log::Error("No tutorials attached to Tutorial System");
    if (_level) _level->NoTutorial();
}

void TutorialSystem::SetupEvent() {
    // Without this, a second call would raise each event twice.
    _levelEvents.clear();
    if (!_level) return;
    // Generic, because the events differ in their arguments: screw down carries a bool, the others
    // nothing.
    const auto listen = [this](auto& event, auto handler) {
        _levelEvents.push_back(event.Subscribe(Weak(this, handler)));
    };
    listen(_level->actionEventScrewUp, &TutorialSystem::IsTriggeredScrewUp);
    listen(_level->actionEventScrewDown, &TutorialSystem::IsTriggeredScrewDown);
    listen(_level->actionEventBoosterUndo, &TutorialSystem::IsTriggeredBoosterUndo);
    listen(_level->actionEventBoosterScrew, &TutorialSystem::IsTriggeredBoosterScrew);
    listen(_level->actionEventBoosterHammer, &TutorialSystem::IsTriggeredBoosterHammer);
}

void TutorialSystem::ReInitTutorial() {
    if (!_curTutorial) {
        InitTutorial();
        return;
    }
    StopSequence();
    // The running step leaves the queue only once complete, so the order is restored in full: with
    // A and B passed and C running before D, the queue becomes A, B, C, D.
    _tutorialCommands.insert(_tutorialCommands.begin(), _tutorialCommandsPassed.begin(),
                             _tutorialCommandsPassed.end());
    _tutorialCommandsPassed.clear();
    for (const Command& command : _tutorialCommands) command->Reset();
    CreateCachedItemParent();
    _sequence = Spawn(ExecuteCommands());
}

Task<> TutorialSystem::ExecuteCommands() {
    if (GameMaster* master = GameMaster::Instance(); master && master->ads) master->Ads().HideBanner();
    while (!_tutorialCommands.empty()) {
        _command = _tutorialCommands.front();
        // A copy, since what the command does may clear the tutorial.
        const Command command = _command;
        command->Execute();
        // Waits before it tests, so even a step that completes within Execute takes a frame; three
        // instant steps take three frames.
        do {
            co_await NextFrame();
        } while (_command == command && !command->isComplete);
        // StopSequence sets `_command` to null, so a mismatch means that the tutorial was stopped
        // during this step. The queue may be empty by then and must not be popped.
        if (_command != command) co_return;
        _tutorialCommandsPassed.push_back(command);
        _tutorialCommands.pop_front();
    }
    Finish();
}

void TutorialSystem::Finish() {
    // Copied first, since ClearCachedCommand empties the optional. It is set here because
    // ReInitTutorial starts no sequence without it.
    const TutorialType passed = *_curTutorial;
    if (GameMaster* master = GameMaster::Instance()) master->GetUserProfile().FinishTutorial(passed);
    ClearData();
    ClearCachedCommand();
    // The level hears of it last, when the queue, the items and the subscriptions are already
    // gone.
    if (_level) _level->DoneTutorial(passed);
}

void TutorialSystem::StopSequence() {
    _sequence.Cancel();
    _wait.Cancel();
    // The member is emptied before the call, so that code reached from Reset or Hide finds nothing
    // left to stop. Reset also ends a waiting step's subscription.
    if (_command) std::exchange(_command, nullptr)->Reset();
    if (_hint) std::exchange(_hint, nullptr)->Hide();
}

void TutorialSystem::ClearData() {
    StopSequence();
    for (const Handle<SceneObject>& item : std::exchange(_cachedTutorialItem, {})) {
        if (item) item->Destroy();
    }
    if (_tutorialItemParent) std::exchange(_tutorialItemParent, nullptr)->Destroy();
    _levelEvents.clear();
}

// Forgets the steps and the tutorial type, but leaves shown items and level subscriptions to
// ClearData.
void TutorialSystem::ClearCachedCommand() {
    StopSequence();
    _tutorialCommands.clear();
    _tutorialCommandsPassed.clear();
    _curTutorial.reset();
}

void TutorialSystem::IsTriggeredScrewDown(bool isDifferentHole) {
    if (isDifferentHole) {
        triggeredScrewDown.Raise();
    } else if (_curTutorial == TutorialType::GAMEPLAY) {
        ClearData();
        // ClearData has just dropped the level subscriptions; without new ones the restarted steps
        // would wait for actions that never arrive.
        SetupEvent();
        ReInitTutorial();
    }
}

void TutorialSystem::FreeBoosterCommand(BoosterType type, bool isFree) {
    if (_level) _level->FreeBooster(static_cast<int>(type), isFree);
}

void TutorialSystem::OverrideSortingCommand(BoosterType type) {
    if (_level) _level->OverrideSorting(static_cast<int>(type));
}

void TutorialSystem::DeOverrideSortingCommand(BoosterType type) {
    if (_level) _level->DeOverrideSorting(static_cast<int>(type));
}

void TutorialSystem::TriggerBoosterAnim(BoosterType type) {
    if (_level) _level->TriggerAnim(static_cast<int>(type));
}

// Keeps a holder that is still there; after ClearData a restart gets a new one.
void TutorialSystem::CreateCachedItemParent() {
    if (parent && !_tutorialItemParent)
        _tutorialItemParent = RectTransform::Create(parent->Object(), "TutorialParent").Object();
}

// Falls back to `parent` when there is no holder, and records the object so that ClearData can
// destroy it.
SceneObject& TutorialSystem::AddItem(const ObjectTemplate& item) {
    SceneObject* holder = _tutorialItemParent.Get();
    if (!holder && parent) holder = &parent->Object();
    SceneObject& object = Instantiate(item, holder);
    _cachedTutorialItem.emplace_back(object);
    return object;
}

template <class Content>
Content* TutorialSystem::AddItemWith(const ObjectTemplate& item, std::string_view complaint) {
    SceneObject& object = AddItem(item);
    if (auto* content = object.Get<Content>()) return content;
    Log::Error("{}", complaint);
    // AddItem put this object at the back of the list, so the last entry is the one to drop.
    _cachedTutorialItem.pop_back();
    object.Destroy();
    return nullptr;
}

void TutorialSystem::ShowBubbleCommand(const ObjectTemplate& bubble, Vec3 position, std::string_view textID) {
    auto* content = AddItemWith<TutorialBubble>(
        bubble, "The instantiated bubble does not have a TutorialBubble component.");
    if (content) content->SetupContent(Quendal::GameFramework::Localized(textID), position);
}

void TutorialSystem::ShowHandCommand(const ObjectTemplate& hand, Vec3 position, float rotation) {
    auto* content =
        AddItemWith<TutorialHand>(hand, "The instantiated hand does not have a TutorialHand component.");
    if (content) content->SetupContent(position, rotation);
}

void TutorialSystem::SpawnOverlayCommand(const ObjectTemplate& overlay) {
    AddItem(overlay);
}

// Only hides the items: they stay in the list until ClearData destroys them, so an item cleared
// twice is harmlessly deactivated again.
void TutorialSystem::ClearExistingItemCommand() {
    for (const Handle<SceneObject>& item : _cachedTutorialItem) {
        if (item) {
            item->SetActive(false);
        } else {
            Log::Error("An item in cachedTutorialItem is null.");
        }
    }
}

void TutorialSystem::ShowTutorialPopupCommand() {
    _hint = UIPopup::ShowByName(HINT_POPUP, false);
    if (_hint) _wait = Spawn(CompleteOnContinue());
}

// Without a TutorialPopup among its children, the step completes only once the popup is gone.
Task<> TutorialSystem::CompleteOnContinue() {
    const Handle<TutorialPopup> content = _hint->Object().GetInChildren<TutorialPopup>(true);
    // A popup that has been closed in another way can never be continued.
    co_await WaitUntil([&] { return !_hint || (content && content->isContinue); });
    if (_hint) std::exchange(_hint, nullptr)->Hide();
    if (_command) _command->IsContinue();
}

void TutorialSystem::WaitForTimeCommand(int duration) {
    _wait = Spawn(CompleteAfter(duration));
}

// Completes whichever step is current when the time is up, which is why StopSequence has to cancel
// the wait.
Task<> TutorialSystem::CompleteAfter(int milliseconds) {
    co_await Delay(milliseconds);
    if (_command) _command->IsContinue();
}
