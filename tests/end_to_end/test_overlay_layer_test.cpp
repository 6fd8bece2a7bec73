/*
 * Puts test sheets up directly, without the services that would ask for them, and checks what
 * their callbacks receive. Each answer is appended to one list, so a test can compare all answers
 * since its start, in order.
 */
#include "services/local/test_overlay.h"
#include "support/game_test.h"

namespace {

using Choice = TestOverlay::Choice;

class TestSheets : public GameTest {
protected:
    TestSheets() {
        Start();
        Wait(3000);
    }

    void Show(TestSheet sheet) {
        TestOverlay::Current().Show(std::move(sheet), [this](Choice choice, const std::string& typed) {
            answers.emplace_back(choice, typed);
        });
        Wait(300);
    }

    std::vector<std::pair<Choice, std::string>> answers;
};

TEST_F(TestSheets, AnAdCanBeConfirmedOnlyAtItsEndAndCancelledAtAnyTime) {
    Show({.kind = TestSheet::Kind::Ad, .countdown = 3});
    // Too early: the countdown still runs, so the sheet stays and no answer is recorded.
    Tap("Confirm");
    EXPECT_EQ(State().overlay, "ad");
    Settle();
    Tap("Confirm");
    EXPECT_EQ(State().overlay, std::nullopt);

    Show({.kind = TestSheet::Kind::Ad, .countdown = 3});
    // Leaves while the countdown is still running, which counts as Cancel.
    Back();
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(Choice::Confirm, ""), std::pair(Choice::Cancel, "")));
    EXPECT_FALSE(runtime->IsPaused());
}

TEST_F(TestSheets, WhatIsTypedComesBackWithTheAnswer) {
    Show({.kind = TestSheet::Kind::SignIn, .hasTextField = true});
    // The sheet brings the keyboard up by itself, and its answer has to put it away again.
    EXPECT_TRUE(device.keyboardShown);
    Type("Ada");
    Tap("Confirm");
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(Choice::Confirm, "Ada")));
    EXPECT_FALSE(device.keyboardShown);
    EXPECT_FALSE(State().HasControl("Confirm"));
}

}  // namespace
