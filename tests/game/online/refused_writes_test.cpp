// Paths on which random players once found the game at fault, while the device refused writes.
#include "game/board/boosters/booster_type.h"
#include "game/online/online_test.h"

namespace {

using Cellvane::BoosterType;

class RefusedWritesTest : public OnlineTest {
protected:
    /// A player linked to a record at level 12 with three hammers, on a device that holds the same.
    void LinkedPlayerWithThreeHammers() {
        Put("users/me", R"({"l":11,"g":70,"pg":8,"b":[{"amount":3},{"amount":3},{"amount":3}],"sync":"5"})");
        Mirror().FetchOnlineData("me", Profile());
        Frames(5);
        ASSERT_EQ(Profile().GetBoosterData(0).amount, 3);
        ASSERT_EQ(At("users/me/b/0/amount"), 3);
    }

    int Hammers() { return Profile().GetBoosterData(static_cast<int>(BoosterType::HAMMER)).amount; }
};

TEST_F(RefusedWritesTest, ABoosterSpentWhileWritesAreRefusedIsNotTakenFromTheRecordAndNoStartTakesItAgain) {
    // The hammer is spent while the device refuses every write, and the game ends and starts again: the start
    // finds the three hammers that the device stored, and the record must not have lost one meanwhile, or the
    // start's meeting with it takes the stored hammer away.
    LinkedPlayerWithThreeHammers();
    store.failsWrite = [](int) { return true; };
    Profile().ChangeBoosterAmount(BoosterType::HAMMER, -1);
    Wait(31'000);
    EXPECT_EQ(At("users/me/b/0/amount"), 3) << "nothing is given while the device cannot store it";
    const struct {
        const char* end;
        bool isQuit, refuses;
    } starts[] = {{"a kill, writes refused", false, true},
                  {"a quit, writes refused", true, true},
                  {"a quit, writes taken again", true, false}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.end);
        start.isQuit ? Quit() : Kill();
        if (!start.refuses) store.failsWrite = nullptr;
        Restart();
        MakeManagers();
        const int stored = Hammers();
        EXPECT_EQ(stored, 3);
        Mirror().FetchOnlineData("me", Profile());
        Wait(31'000);
        EXPECT_EQ(Hammers(), stored) << "the start's meeting takes no hammer";
        EXPECT_EQ(At("users/me/b/0/amount"), 3);
    }
}

}  // namespace
