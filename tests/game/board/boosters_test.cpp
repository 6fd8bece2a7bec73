#include "game/board/boosters/booster_modes.h"
#include "game/board/boosters/hexa_booster_button.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "support/board_test.h"

namespace {

using Cellvane::BoosterType;

class BoostersTest : public BoardTest {
protected:
    static bool IsArmed() { return Manager().tileMoveController->boosters->IsArmed(); }
};

TEST_F(BoostersTest, TheHammerTakesAStackWithoutScoreAndHitsTheLocksBesideIt) {
    Play({{{0, 0}, "RRB"}, {{1, 0}, "", HexaBaseType::WOOD, 3}, {{2, 0}}});
    Hammer({0, 0});
    EXPECT_EQ(State().boosters, (Counts{2, 3, 3}));
    const LevelDataProgress inMidSwing = SaveNow();
    Settle();
    EXPECT_EQ(Stacks(), (Strings{"", "", ""}));
    EXPECT_EQ(Board().At({1, 0}).C, 2);
    EXPECT_EQ(Board().score[0], 0);
    EXPECT_EQ(inMidSwing, SaveNow());
}

TEST_F(BoostersTest, OnlyThePlayersOwnReleaseStrikes) {
    Play(Row({"RR", ""}));
    Manager().SetCurrentBooster(BoosterType::HAMMER);
    Press(Board().At({0, 0}).at);
    Pause();
    Resume();
    EXPECT_TRUE(IsArmed());
    Manager().SetCurrentBooster(BoosterType::NONE);
    Settle();
    EXPECT_EQ(Stacks(), (Strings{"RR", ""}));
    EXPECT_EQ(State().boosters, (Counts{3, 3, 3}));
}

TEST_F(BoostersTest, TheSwapExchangesOrMovesStacksAndIsSpentOnlyThen) {
    Play({{{-2, 0}, "RR"}, {{-1, 0}, "BB"}, {{0, 0}, "RR"}, {{1, 0}, "GG", HexaBaseType::ICE, 3}, {{2, 0}}});
    for (const auto& [from, to] : {std::pair{0, 0}, {0, 1}, {1, 2}}) {
        Swap({from, 0}, {to, 0});
        Settle();
        EXPECT_TRUE(IsArmed());
    }
    Swap({-2, 0}, {-1, 0});
    Settle();
    EXPECT_EQ(Stacks(), (Strings{"BB", "", "RRRR", "GG", ""}));
    Swap({-2, 0}, {2, 0});
    Settle();
    EXPECT_EQ(Stacks(), (Strings{"", "", "RRRR", "GG", "BB"}));
    EXPECT_EQ(State().boosters, (Counts{3, 1, 3}));
}

TEST_F(BoostersTest, AButtonWorksFromItsLevelAndBuysOneWhenNoneIsHeld) {
    data.files["BoosterConfig.dat"] = R"({"Items": [{"UnlockLevel": 2, "Price": 100}]})";
    Play(Row({"RR", ""}));
    SceneObject& object = SceneObject::Create("Button");
    object.SetActive(false);
    auto& button = object.Add<HexaBoosterButton>();
    button.boosterType = BoosterType::HAMMER;
    object.SetActive(true);
    const auto press = [&] {
        button.OnBoosterPressed();
        Wait(1500);
    };

    press();
    EXPECT_FALSE(IsArmed());
    Profile().SetCurrentLevel(1);
    press();
    EXPECT_TRUE(IsArmed());
    EXPECT_EQ(State().coins, 0);
    Hammer({0, 0});
    press();
    EXPECT_FALSE(IsArmed());
    EXPECT_EQ(State().boosters[0], 0);
    EXPECT_THAT(State().popups, testing::Contains("Shop"));
}

}  // namespace
