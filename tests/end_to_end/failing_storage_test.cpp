#include <array>
#include <functional>

#include "engine/core/json.h"
#include "services/local/store/store_ledger.h"
#include "support/board_test.h"

namespace {

/// The level, coins, hammers, swaps and refreshes.
using Progress = std::array<int, 5>;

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
        _installed = store.entries;

        Run([](int) { return false; });
        Quit();
        writes = store.writeCount;
        RecordProperty("writes", writes);
        ASSERT_EQ(NextStart(), BOUGHT);
    }

    void Run(std::function<bool(int)> failsWrite) {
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
        Quit();
        const Progress found = NextStart();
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
        EXPECT_GE(found, previous);
        previous = found;
    }
    EXPECT_EQ(previous, BOUGHT);
}

}  // namespace
