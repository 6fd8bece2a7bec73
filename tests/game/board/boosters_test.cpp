/*
 * Plays the boosters on small boards and checks what they change, when one is spent and when it
 * stays armed. The later tests cover the button that arms a booster and the table behind it, which
 * mixes remote rows with local ones. Boosters start at three of each unless a test brings its own
 * table, so the counts show exactly what was used.
 */
#include <utility>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "game/board/boosters/booster_modes.h"
#include "game/board/boosters/boosters_config.h"
#include "game/board/boosters/hexa_booster_button.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "support/board_test.h"

namespace {

using Cellvane::BoosterType;

class BoostersTest : public BoardTest {
protected:
    // Reads the state from the move controller, where a chosen booster waits for its target.
    static bool IsArmed() { return Manager().tileMoveController->boosters->IsArmed(); }
};

TEST_F(BoostersTest, TheHammerTakesAStackWithoutScoreAndHitsTheLocksBesideIt) {
    Play({{{0, 0}, "RRB"}, {{1, 0}, "", HexaBaseType::WOOD, 3}, {{2, 0}}});
    Hammer({0, 0});
    EXPECT_EQ(State().boosters, (Counts{2, 3, 3}));
    // Saved while the hammer is still swinging and compared with a save after everything has
    // settled. The result must be in the state from the start, so that leaving in mid-swing
    // neither returns the booster nor brings back the stack.
    const LevelDataProgress inMidSwing = SaveNow();
    Settle();
    EXPECT_EQ(Stacks(), (Strings{"", "", ""}));
    // The wood beside the struck stack has gone from 3 to 2, though the tiles removed count for no
    // score.
    EXPECT_EQ(Board().At({1, 0}).C, 2);
    EXPECT_EQ(Board().score[0], 0);
    EXPECT_EQ(inMidSwing, SaveNow());
}

TEST_F(BoostersTest, OnlyThePlayersOwnReleaseStrikes) {
    Play(Row({"RR", ""}));
    Manager().SetCurrentBooster(BoosterType::HAMMER);
    Press(Board().At({0, 0}).at);
    // The pause ends the press without a release by the player, so the hammer must neither strike
    // nor be spent. It stays armed until it is put away explicitly.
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
    // Three swaps that must be refused: a stack with itself, a stack with one under ice, and the
    // one under ice with an empty cell. The swap stays armed after each.
    for (const auto& [from, to] : {std::pair{0, 0}, {0, 1}, {1, 2}}) {
        Swap({from, 0}, {to, 0});
        Settle();
        EXPECT_TRUE(IsArmed());
    }
    Swap({-2, 0}, {-1, 0});
    Settle();
    // The exchange puts RR beside the other RR, and the two gather into RRRR. The stack under ice
    // has not moved.
    EXPECT_EQ(Stacks(), (Strings{"BB", "", "RRRR", "GG", ""}));
    Swap({-2, 0}, {2, 0});
    Settle();
    EXPECT_EQ(Stacks(), (Strings{"", "", "RRRR", "GG", "BB"}));
    // Three refusals cost nothing, and the exchange and the move to an empty cell cost one each: 3
    // - 2 = 1.
    EXPECT_EQ(State().boosters, (Counts{3, 1, 3}));
}

TEST_F(BoostersTest, AButtonWorksFromItsLevelAndBuysOneWhenNoneIsHeld) {
    data.files["BoosterConfig.dat"] = R"({"Items": [{"UnlockLevel": 2, "Price": 100}]})";
    Play(Row({"RR", ""}));
    SceneObject& object = SceneObject::Create("Button");
    // Inactive while it is put together, so that the button already knows its booster when it
    // becomes active.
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
    // The stored level counts from zero, so 1 means level 2, where the table unlocks the hammer.
    Profile().SetCurrentLevel(1);
    press();
    EXPECT_TRUE(IsArmed());
    EXPECT_EQ(State().coins, 0);
    Hammer({0, 0});
    // The only hammer has just been used and there are no coins, so this press leads to the shop
    // and arms nothing.
    press();
    EXPECT_FALSE(IsArmed());
    EXPECT_EQ(State().boosters[0], 0);
    EXPECT_THAT(State().popups, testing::Contains("Shop"));
}

TEST_F(BoostersTest, ARemoteRowWhoseNumbersMakeNoSenseGivesWayToTheLocalRow) {
    // As the shipped rows, each a coin dearer.
    const nlohmann::json sound = nlohmann::json::parse(R"([
        {"ID": 0, "Name": "Hammer", "UnlockLevel": 4, "Price": 151, "Value": 1, "DefaultValue": 3, "OfferAmount": 3, "Weight": 3},
        {"ID": 1, "Name": "Swap", "UnlockLevel": 7, "Price": 121, "Value": 1, "DefaultValue": 3, "OfferAmount": 3, "Weight": 3},
        {"ID": 2, "Name": "Refresh", "UnlockLevel": 9, "Price": 91, "Value": 1, "DefaultValue": 3, "OfferAmount": 3, "Weight": 4}
    ])");
    // ID 1 repeats that of the second row, and 3 matches none of the boosters. The other values
    // are negative, zero where a level is needed, or too large.
    const std::pair<const char*, int> cases[] = {
        {"ID", 1},
        {"ID", 3},
        {"DefaultValue", -3},
        {"DefaultValue", 1000},
        {"Value", -1},
        {"OfferAmount", -1},
        {"Price", -150},
        {"Price", 1'000'001},
        {"UnlockLevel", 0},
        {"UnlockLevel", -4},
        {"UnlockLevel", 1'000'001},
        {"Weight", -1},
    };
    for (const auto& [field, value] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", field, value));
        nlohmann::json rows = sound;
        rows[0][field] = value;
        // The table is dumped twice because the remote settings carry it as a string of JSON
        // inside the outer object.
        remote = nlohmann::json{{"BoosterConfig", nlohmann::json{{"Items", rows}}.dump()}}.dump();
        log.lines.clear();
        Play(Row({"RR", ""}));
        const BoostersConfig& table = *BoostersConfig::Instance();
        // The hammer's price falls back to the local 150 whichever field was bad, so a row is
        // replaced as a whole. The swap keeps its remote 121, so the rows beside it are not.
        EXPECT_EQ(table.GetConfig(BoosterType::HAMMER)->Price, 150);
        EXPECT_EQ(table.GetConfig(BoosterType::SWAP)->Price, 121);
        EXPECT_EQ(State().boosters, (Counts{3, 3, 3}));
        EXPECT_EQ(log.Count("The remote row 0 makes no sense"), 1);
    }
    // The unchanged rows are accepted, which shows that the refusals above came from the altered
    // field.
    remote = nlohmann::json{{"BoosterConfig", nlohmann::json{{"Items", sound}}.dump()}}.dump();
    Play(Row({"RR", ""}));
    EXPECT_EQ(BoostersConfig::Instance()->GetConfig(BoosterType::HAMMER)->Price, 151);
}

}  // namespace
