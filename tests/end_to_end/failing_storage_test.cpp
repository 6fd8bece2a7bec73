/*
 * Checks that refused writes lose no progress and that the notice about them hides nothing.
 * FailingStorageTest plays one fixed script in Run, where a predicate picks by number the writes
 * that fail; NextStart then launches on what the storage holds and reads the progress. SetUp plays
 * the script once without failures to count its writes, and the tests move the failure through
 * that count. SaveNoticeTest compares the notice's rectangle with the controls, prices and cells
 * on screen.
 */
#include <array>
#include <functional>

#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/board/boosters/hexa_booster_button.h"
#include "game/screens/support/save_warning.h"
#include "hosts/headless/canvas_probe.h"
#include "services/local/store/store_ledger.h"
#include "support/board_test.h"

namespace {

/// The level, coins, hammers, swaps and refreshes.
using Progress = std::array<int, 5>;

// The states that the script passes through, in order. Winning raises the level from 2 to 3,
// claiming adds 30 coins, and the bundle adds 1500 coins and three of each booster: 130 + 1500 =
// 1630.
constexpr Progress BEFORE{2, 100, 0, 0, 0};
constexpr Progress WON{3, 100, 0, 0, 0};
constexpr Progress CLAIMED{3, 130, 0, 0, 0};
constexpr Progress BOUGHT{3, 1630, 3, 3, 3};

/// A run that wins a level and buys a bundle, on a storage that refuses some of its writes.
class FailingStorageTest : public BoardTest {
protected:
    void SetUp() override {
        data.files["Level2.dat"] = DumpJson(HexaLevelData{Row({"RRRRR", "", ""}), 10, 0, 0});
        LaunchAt(2, R"("ingameCurrency": 100)");
        Quit();
        // Taken after the quit, so that every Run begins from the same saved level and coins.
        _installed = store.entries;

        Run([](int) { return false; });
        Quit();
        // Read before NextStart, so that the count covers the script and its quit but not another
        // launch.
        writes = store.writeCount;
        RecordProperty("writes", writes);
        ASSERT_EQ(NextStart(), BOUGHT);
    }

    void Run(std::function<bool(int)> failsWrite) {
        // The running game goes first, as its storage is replaced beneath it. The fresh store also
        // counts its writes from the beginning, which keeps the numbers given to `failsWrite` the
        // same in each run.
        Kill();
        store = {};
        store.entries = _installed;
        store.failsWrite = std::move(failsWrite);
        Launch();
        Click("Play");
        PutAndSettle("RRRRR", {1, 0});
        Click("Claim");
        Click("AddCoins");
        Click("Beginers Bundle");
        Click("Confirm");
    }

    Progress NextStart() {
        Kill();
        // Writes work again from here, so the start can complete a purchase that was paid but not
        // yet handed over. That is why no transaction may be left unfinished below.
        store.failsWrite = nullptr;
        Launch();
        EXPECT_EQ(log.Count("cannot be read"), 0);
        EXPECT_THAT(StoreLedger::Load().unfinished, testing::IsEmpty());
        const GameState state = State();
        return {state.level, state.coins, state.boosters[0], state.boosters[1], state.boosters[2]};
    }

    /// A payment that the store could not enter in its ledger has been declined.
    static bool HasPaid() { return StoreLedger::Load().paymentCount > 0; }

    int writes = 0;

private:
    MapStore::Map _installed;
};

TEST_F(FailingStorageTest, AnyOneWriteMayFailAndNothingIsLost) {
    for (int n = 1; n <= writes; ++n) {
        Run([n](int write) { return write == n; });
        // Quitting gives the game later writes with which to make up for the one that failed. The
        // next test leaves this out, since there nothing after the nth write succeeds.
        Quit();
        const Progress found = NextStart();
        // When the refused write was the ledger's own, the purchase was declined, and the run
        // rightly ends at CLAIMED.
        EXPECT_EQ(found, HasPaid() ? BOUGHT : CLAIMED) << "write " << n;
    }
}

TEST_F(FailingStorageTest, WhenAllWritesFailFromTheNthOnTheNextStartFindsAStateThatTheGameWasIn) {
    Progress previous = BEFORE;
    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE(n);
        Run([n](int write) { return write >= n; });
        const Progress found = NextStart();
        EXPECT_THAT(found, testing::AnyOf(BEFORE, WON, CLAIMED, BOUGHT));
        EXPECT_EQ(found == BOUGHT, HasPaid());
        // Arrays compare from the first element on, so BEFORE < WON < CLAIMED < BOUGHT. Letting
        // one more write through must never lead to an earlier state.
        EXPECT_GE(found, previous);
        previous = found;
    }
    EXPECT_EQ(previous, BOUGHT);
}

/// Where the game says that it cannot save.
class SaveNoticeTest : public BoardTest {
protected:
    /// A rectangle of the canvas in pixels from the top left, as the probe gives controls.
    static Rect Pixels(const SceneObject& object) {
        const Canvas& canvas = *Canvas::Main();
        const Rect area = object.Get<RectTransform>()->WorldRect();
        // The canvas counts y upwards and the probe downwards, so the top left corner is min.x
        // with max.y, and becomes the minimum once flipped.
        return {CanvasProbe::Flip(canvas.CanvasToScreen({area.min.x, area.max.y})),
                CanvasProbe::Flip(canvas.CanvasToScreen({area.max.x, area.min.y}))};
    }

    /// The notice shows, and covers no control but the banner, no booster's price and no cell of the board.
    void ExpectANoticeThatHidesNothing() {
        const Handle<SceneObject> notice = Canvas::Main()->Object().Get<SaveWarning>()->notice;
        ASSERT_TRUE(notice->IsActiveInHierarchy());
        const Rect covered = Pixels(*notice);
        for (const CanvasProbe::Control& control : State().controls) {
            if (control.name != "Banner")
                EXPECT_TRUE(control.rect.Intersection(covered).IsEmpty()) << control.name;
        }
        for (const HexaBoosterButton* booster :
             Canvas::Main()->Object().GetAllInChildren<HexaBoosterButton>()) {
            EXPECT_TRUE(Pixels(booster->boosterPrice->Object()).Intersection(covered).IsEmpty());
        }
        // At home there is no board, and this part is passed over.
        if (const auto board = BoardProbe::Look()) {
            for (const auto& cell : board->cells) EXPECT_FALSE(covered.Contains(cell.at)) << cell.TS;
        }
    }
};

TEST_F(SaveNoticeTest, ItHidesNothingThatThePlayerNeedsAtHomeOrInALevelAtEveryShape) {
    for (const Vec2Int size : SHAPES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        LaunchOnAPhoneOfShape(size, 10);
        // Set after the launch, so that the game starts on a working storage.
        store.failsWrite = [](int) { return true; };
        // Leaving saves.
        Pause();
        Resume();
        Wait(100);
        ExpectANoticeThatHidesNothing();
        Click("Play");
        ExpectANoticeThatHidesNothing();
        Kill();
        store.failsWrite = nullptr;
    }
}

}  // namespace
