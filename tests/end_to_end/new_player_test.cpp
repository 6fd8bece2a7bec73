/*
 * Plays a beginner's first levels through what the screen shows: the guide's arrow wins the first
 * level, and later tests lose, revive, run out of hearts and restart. FollowGuide does one drop as
 * the arrow shows and returns false when none comes, upon which WinFirstLevel falls back on
 * DropAnywhere. The helpers' loops also stop on a fatal failure, so a failed assertion within a
 * drop cannot make them run on for ever. A further test starts from hand-written records to see
 * who receives the beginner's grant.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/level/hexa_level_data.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/framework/sound/sound_helper.h"
#include "game/screens/support/guide_arrow.h"
#include "hosts/headless/board_probe.h"
#include "hosts/headless/game_state.h"
#include "support/board_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Plays the shipped game by pointer alone.
class NewPlayerTest : public BoardTest {
protected:
    /// Watches one flight of the guide's arrow and does as it shows. False when no arrow comes.
    bool FollowGuide() {
        constexpr int PATIENCE = 2 * FRAMES_PER_SECOND;
        // Looked up once and possibly null. A null arrow counts as not flying, so the call waits
        // out its patience and returns false.
        const GuideArrow* arrow = World::Current().Find<GuideArrow>();
        const auto isFlying = [arrow] { return arrow && arrow->trail->emitting; };
        while (isFlying()) Frames();
        // A flight already under way has been waited out above, so the one awaited here is seen
        // from its start.
        for (int frame = 0; frame < PATIENCE && !isFlying(); ++frame) Frames();
        if (!isFlying()) return false;

        const auto& slots = HexaStackRandomizer::Instance()->stackParents;
        // Measures from where the arrow is at the moment of the call. The same function therefore
        // finds the slot at take-off and the cell at landing.
        const auto distance = [arrow](const SceneObject& object) {
            return glm::distance(object.Position(), arrow->Object().Position());
        };
        // Must run before the flight is waited out, while the arrow is still near the stack that
        // it starts from.
        const auto slot = std::min_element(slots.begin(), slots.end(), [&](const auto& a, const auto& b) {
            return distance(*a) < distance(*b);
        });
        while (isFlying()) Frames();
        const HexaMapLoader::Cells cells = HexaMapLoader::GetListBases();
        const auto cell = std::min_element(cells.begin(), cells.end(), [&](const auto* a, const auto* b) {
            return distance(a->Object()) < distance(b->Object());
        });
        Drop(static_cast<int>(slot - slots.begin()), (*cell)->GetCurrentState().CP);
        Settle();
        return true;
    }

    /// Drops the first offered stack on the first free cell.
    void DropAnywhere() {
        const BoardProbe::Board board = Board();
        const auto stack = std::find_if(board.tray.begin(), board.tray.end(),
                                        [](const std::string& colors) { return !colors.empty(); });
        const auto cell = std::find_if(
            board.cells.begin(), board.cells.end(),
            [](const BoardProbe::Cell& candidate) { return candidate.active && candidate.TS.empty(); });
        // On a full board this leaves the helper with a fatal failure, which ends the loops that
        // call it.
        ASSERT_NE(cell, board.cells.end());
        Drop(static_cast<int>(stack - board.tray.begin()), cell->CP);
        Settle();
    }

    void WinFirstLevel() {
        while (!State().HasControl("Claim") && !HasFatalFailure()) {
            if (!FollowGuide()) DropAnywhere();
        }
    }

    void Lose() {
        while (State().popups.empty() && !HasFatalFailure()) DropAnywhere();
        // The loop ends at any popup, so this tells a loss from a win or an offer.
        ASSERT_THAT(State().popups, ElementsAre("OutOfSlot"));
    }

    /// A level that no drop can win, on stacks that take nothing that a beginner is offered.
    void MakeSecondLevelHopeless() {
        // Replaces the level's data, so it has to come before the level is entered. Three cells
        // are free, so three drops that merge nothing fill the row.
        data.files["Level2.dat"] =
            DumpJson(HexaLevelData{Row({"L", "", "W", "", "L", "", "W"}), MAX_TILES, 0, 0});
    }
};

TEST_F(NewPlayerTest, TheGuideWinsTheFirstLevelWithinAMinute) {
    for (seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        profile = "{}";
        Launch();
        const double start = clock.real;
        // Asked for separately, because WinFirstLevel would hide a missing guide by dropping
        // anywhere.
        ASSERT_TRUE(FollowGuide());
        WinFirstLevel();
        EXPECT_LT(clock.real - start, 60);
    }
}

TEST_F(NewPlayerTest, FromTheInstallToTheSameBoardAfterARestart) {
    MakeSecondLevelHopeless();
    Launch();
    const int gift = State().coins;
    WinFirstLevel();
    Click("Claim");
    ASSERT_EQ(State().state, "RUNNING") << "the map starts the next level by itself";
    EXPECT_EQ(State().level, 2);
    EXPECT_EQ(State().coins, gift + 30);
    EXPECT_FALSE(FollowGuide());

    Lose();
    // The loss takes its heart at once, 5 to 4, and the revive paid by an ad gives it back.
    EXPECT_EQ(State().hearts, 4);
    Click("ReviveAd");
    Click("Confirm");
    EXPECT_THAT(State().popups, IsEmpty());
    EXPECT_EQ(State().hearts, 5);

    Click("Pause");
    Click("Quit");
    ASSERT_EQ(State().state, "HOME");
    Click("Settings");
    Click("Music");
    Click("Close");
    Click("Play");
    // Moves the board on from its opening state, so the comparison after the restart cannot be met
    // by a freshly dealt level.
    DropAnywhere();
    const Strings stacks = Stacks();
    const BoardProbe::Board board = Board();
    const GameState before = State();

    Restart();
    Settle();
    EXPECT_FALSE(SoundHelper::Instance().Settings().IsMusicOn());
    EXPECT_EQ(State().coins, before.coins);
    EXPECT_EQ(State().hearts, before.hearts);
    Click("Play");
    EXPECT_EQ(Stacks(), stacks);
    EXPECT_EQ(Board().tray, board.tray);
    EXPECT_EQ(Board().score, board.score);
}

TEST_F(NewPlayerTest, TheGrantIsForANewPlayerOnlyWhateverTheMarkSaysAndNeverLowersWhatIsHeld) {
    const auto held = [this] {
        const GameState state = State();
        return std::tuple(state.level, state.coins, state.boosters);
    };
    // A fragment without braces, so that each case can put its own mark, or none, in front of it.
    const std::string played =
        R"("currentLevel": 20, "ingameCurrency": 5000, "boosterDatas": [{"amount": 7}, {"amount": 8}, {"amount": 9}])";
    // Levels show one higher than stored, 20 as 21. Any level or coins already held rule out the
    // grant, even where the mark is false or absent: 40 coins stay 40 with no boosters. The last
    // record holds nothing but a false mark and gets 100 coins and three of each booster.
    const struct {
        std::string record;
        std::tuple<int, int, std::array<int, 3>> expected;
    } cases[] = {
        {"{" + played + "}", {21, 5000, {7, 8, 9}}},
        {R"({"isOldUser": null, )" + played + "}", {21, 5000, {7, 8, 9}}},
        {R"({"isOldUser": 1, )" + played + "}", {21, 5000, {7, 8, 9}}},
        {R"({"isOldUser": "true", )" + played + "}", {21, 5000, {7, 8, 9}}},
        {R"({"isOldUser": false, "currentLevel": 1, "ingameCurrency": 20})", {2, 20, {0, 0, 0}}},
        {R"({"ingameCurrency": 40})", {1, 40, {0, 0, 0}}},
        {R"({"isOldUser": false})", {1, 100, {3, 3, 3}}},
    };
    for (const auto& [record, expected] : cases) {
        SCOPED_TRACE(record);
        Kill();
        store = {};
        profile = record;
        Launch();
        EXPECT_EQ(held(), expected);
        // The second start shows that the grant is neither repeated nor lost.
        Restart();
        Settle();
        EXPECT_EQ(held(), expected);
    }
}

TEST_F(NewPlayerTest, RunsOutOfHeartsAndWaitsForOne) {
    MakeSecondLevelHopeless();
    LaunchAt(2);
    Click("Play");
    // Counts the hearts left after each loss. Retry starts the level again until the round that
    // ends at 0, where it brings the out-of-hearts popup instead.
    for (int hearts = 4; hearts >= 0; --hearts) {
        Lose();
        EXPECT_EQ(State().hearts, hearts);
        Click("Retry");
    }
    EXPECT_THAT(State().popups, Contains("POPUP_OutOfLive"));
    Click("Close");
    Click("Close");
    Click("Quit");
    Click("Play");
    EXPECT_EQ(State().state, "HOME");
    Click("Close");

    Pause();
    // The time passes while the game is in the background. 30 * 60 = 1800 earns exactly one heart,
    // enough for Play to start the level.
    Skip(30 * 60);
    Resume();
    Settle();
    EXPECT_EQ(State().hearts, 1);
    Click("Play");
    EXPECT_EQ(State().state, "RUNNING");
}

}  // namespace
