/*
 * Runs short tutorials through the shared TutorialSystem and checks what they do to the level, the
 * layer and the player's record. A test first adds commands with Step, then calls Begin, and from
 * there moves things on with frames, waits and level triggers. The first command runs inside
 * Begin, and each later one starts on a frame after its predecessor has completed. Once the last
 * is done the pass is recorded and the level goes to PLAYING.
 */
#include "game/flow/tutorial/tutorial_system.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_popup.h"
#include "game/flow/game_master.h"
#include "game/flow/level/level.h"
#include "game/flow/tutorial/tutorial_commands.h"
#include "game/flow/tutorial/tutorial_items.h"
#include "support/engine_test.h"

namespace {

using Cellvane::BoosterType;
using testing::ElementsAre;
using State = Cellvane::Level::State;

// Replaces the level's visible effects with text lines such as "free 1", so a test can compare
// which calls arrived, with which booster number and in what order.
class RecordingLevel : public Cellvane::Level {
public:
    void OverrideSorting(int type) override { Note("highlight", type); }
    void DeOverrideSorting(int type) override { Note("plain", type); }
    void TriggerAnim(int type) override { Note("animate", type); }
    void FreeBooster(int type, bool isFree) override { Note(isFree ? "free" : "paid", type); }

    std::vector<std::string> calls;

private:
    void Note(const char* call, int type) { calls.push_back(fmt::format("{} {}", call, type)); }
};

void BuildHand(SceneObject& root) {
    root.Add<TutorialHand>().rect = root.Add<RectTransform>();
}

void BuildBubble(SceneObject& root) {
    auto& bubble = root.Add<TutorialBubble>();
    bubble.rect = root.Add<RectTransform>();
    bubble.text = root.Add<Label>();
}

class TutorialSystemTest : public EngineTest {
protected:
    TutorialSystemTest() {
        system.parent = layer;
        system.SetLevel(&level);
        // The level starts in TUTORIAL so that the later change to PLAYING can be seen.
        level.SetState(State::TUTORIAL);
    }

    // Hands back a reference that stays valid because the tutorial's list shares ownership of the
    // command. Tests use it to set fields before Begin and to look at completion afterwards.
    template <class Command>
    Command& Step() {
        const auto command = std::make_shared<Command>();
        tutorial.commands.push_back(command);
        return *command;
    }

    void Begin() {
        // The system receives a copy of the list, so steps added after this would not reach it;
        // the commands themselves are shared with that copy.
        system.tutorialDatas = {tutorial};
        system.GetTutorialData();
        system.SetupEvent();
        system.ReInitTutorial();
    }

    bool IsPassed() { return master.GetUserProfile().IsPassTutorial(tutorial.type); }

    GameMaster& master = Make<GameMaster>();
    RecordingLevel& level = Make<RecordingLevel>();
    RectTransform& layer = Make<RectTransform>();
    TutorialSystem& system = TutorialSystem::Instance();
    TutorialData tutorial{1, TutorialType::GAMEPLAY, {}};
};

TEST_F(TutorialSystemTest, RunsACommandAFrameAndThenRecordsThePass) {
    auto& gift = Step<FreeBoosterCommand>();
    gift.booster = BoosterType::SWAP;
    gift.isFreeOn = true;
    Step<HighlighBoosterCommand>().type = BoosterType::HAMMER;
    Step<UnHighlighBoosterCommand>().type = BoosterType::REFRESH;
    Begin();
    EXPECT_THAT(level.calls, ElementsAre("free 1"));
    // One command ran in Begin and two more run here. The pass is not recorded until the following
    // frame finds nothing left to do.
    Frames(2);
    EXPECT_THAT(level.calls, ElementsAre("free 1", "highlight 0", "plain 2"));
    EXPECT_FALSE(IsPassed());
    Frames();
    EXPECT_TRUE(IsPassed());
    EXPECT_EQ(level.GetState(), State::PLAYING);
    EXPECT_TRUE(layer.Object().Children().empty());
}

TEST_F(TutorialSystemTest, ALevelWithoutATutorialGoesOnAndPassesNothing) {
    // The fresh profile is still on level 1, so this tutorial does not apply; the level must be
    // released to play all the same.
    tutorial.levelUnlock = 2;
    Step<HighlighBoosterCommand>();
    Begin();
    EXPECT_TRUE(level.calls.empty());
    EXPECT_FALSE(IsPassed());
    EXPECT_EQ(level.GetState(), State::PLAYING);
}

TEST_F(TutorialSystemTest, EachWaitEndsOnItsOwnActionOnly) {
    using Trigger = void (*)(Cellvane::Level&);
    // The screw-down trigger passes true because false means a wrong move, which would start a
    // gameplay tutorial over.
    const std::vector<std::pair<TutorialCommand*, Trigger>> waits = {
        {&Step<WaitActionScrewUpCommand>(), [](Cellvane::Level& in) { in.TriggerActionScrewUp(); }},
        {&Step<WaitActionScrewDownCommand>(), [](Cellvane::Level& in) { in.TriggerActionScrewDown(true); }},
        {&Step<WaitActionBoosterUndoCommand>(), [](Cellvane::Level& in) { in.TriggerActionBoosterUndo(); }},
        {&Step<WaitActionBoosterScrewCommand>(), [](Cellvane::Level& in) { in.TriggerActionBoosterScrew(); }},
        {&Step<WaitActionBoosterHammerCommand>(),
         [](Cellvane::Level& in) { in.TriggerActionBoosterHammer(); }},
    };
    Begin();
    for (const auto& [wait, trigger] : waits) {
        // The four foreign triggers fire first and must leave the current wait open; only then
        // does its own trigger complete it. The frame at the end of each round lets the next wait
        // begin listening.
        for (const auto& other : waits) {
            if (other.first != wait) other.second(level);
        }
        Frames(2);
        EXPECT_FALSE(wait->isComplete);
        trigger(level);
        EXPECT_TRUE(wait->isComplete);
        Frames();
    }
    EXPECT_TRUE(IsPassed());
}

TEST_F(TutorialSystemTest, ItemsAreShownHiddenAndRefusedWithoutTheirComponent) {
    auto& hand = Step<ShowHandCommand>();
    hand.hand = {"Hand", BuildHand};
    hand.h_position = {30, -40, 0};
    auto& bubble = Step<ShowBubbleCommand>();
    bubble.bubble = {"Bubble", BuildBubble};
    bubble.text_ID = "DRAG";
    // Built as a bubble, this item has no TutorialHand. It must be logged and leave nothing
    // behind, without holding up the steps after it.
    Step<ShowHandCommand>().hand = {"Impostor", BuildBubble};
    Step<WaitActionScrewUpCommand>();
    Step<ClearExistingItemCommand>();
    // This last wait keeps the tutorial running, so the hand's disappearance is the work of the
    // clearing step and not of the tutorial's end.
    Step<WaitActionScrewUpCommand>();
    Begin();
    Frames(5);
    const SceneObject& items = *layer.Object().FindDescendant("TutorialParent");
    ASSERT_EQ(items.Children().size(), 2u);
    EXPECT_EQ(items.GetInChildren<TutorialHand>()->rect->AnchoredPosition(), Vec2(30, -40));
    EXPECT_EQ(items.GetInChildren<Label>()->Text(), "DRAG");
    EXPECT_EQ(log.Count("does not have a TutorialHand component."), 1);

    level.TriggerActionScrewUp();
    Frames();
    EXPECT_EQ(items.GetInChildren<TutorialHand>(), nullptr);
    EXPECT_EQ(log.Count("is null"), 0);
}

TEST_F(TutorialSystemTest, AFalseMoveStartsOverAndLeavesNoWaitBehind) {
    Step<ShowHandCommand>().hand = {"Hand", BuildHand};
    const auto& lift = Step<WaitActionScrewUpCommand>();
    Step<WaitTimerCommand>().durationInMilisecond = 500;
    const auto& hammer = Step<WaitActionBoosterHammerCommand>();
    Begin();
    const Handle<SceneObject> firstHand = layer.Object().FindDescendant("Hand");
    // The leading frame lets the lift step start listening before it is triggered.
    const auto liftAndWait = [&](int milliseconds) {
        Frames();
        level.TriggerActionScrewUp();
        Wait(milliseconds);
    };

    liftAndWait(300);
    // The false move comes 300 ms into the 500 ms timer. The old timer would run out during the
    // next second, and must not complete a step of the new run.
    level.TriggerActionScrewDown(false);
    Wait(1000);
    EXPECT_FALSE(lift.isComplete) << "the first run's timer has completed it";
    EXPECT_FALSE(firstHand);
    EXPECT_EQ(layer.Object().GetAllInChildren<TutorialHand>().size(), 1u);

    // After 600 ms the timer is over and the hammer step is waiting. The false move has to
    // withdraw that wait, or the hammer trigger right after it would still complete the step.
    liftAndWait(600);
    level.TriggerActionScrewDown(false);
    level.TriggerActionBoosterHammer();
    EXPECT_FALSE(hammer.isComplete);

    liftAndWait(600);
    level.TriggerActionBoosterHammer();
    Frames();
    EXPECT_TRUE(IsPassed());
}

TEST_F(TutorialSystemTest, AFalseMoveDoesNotRestartABoosterTutorial) {
    tutorial.type = TutorialType::BOOSTER_HAMMER;
    Step<HighlighBoosterCommand>().type = BoosterType::HAMMER;
    auto& flyer = Step<SpawnFlyerCommand>();
    flyer.booster = BoosterType::HAMMER;
    Begin();
    Frames(3);
    level.TriggerActionScrewDown(false);
    flyer.SetComplete();
    Frames();
    // A restart would have put "highlight 0" in the list twice.
    EXPECT_THAT(level.calls, ElementsAre("highlight 0", "animate 0"));
    EXPECT_TRUE(IsPassed());
}

TEST_F(TutorialSystemTest, TheHintPopupHoldsTheTutorialUntilThePlayerContinues) {
    UIPopup::SetLayer(layer.Object());
    UIPopup::Register("Hint_Undo", [](SceneObject& root) {
        root.Add<RectTransform>();
        root.Add<CanvasGroup>();
        root.Add<UIPopup>();
        root.Add<TutorialPopup>();
    });
    Step<ShowTutorialPopupCommand>();
    Begin();
    // A whole second passes to show that the popup does not give way by itself; only the click
    // lets the tutorial finish.
    Wait(1000);
    EXPECT_FALSE(IsPassed());
    const Handle<TutorialPopup> hint = layer.Object().GetInChildren<TutorialPopup>();
    hint->ClickContinue();
    Wait(500);
    EXPECT_TRUE(IsPassed());
    EXPECT_FALSE(hint);
}

}  // namespace
