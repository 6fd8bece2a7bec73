/*
 * Exercises saving from the first change to the next run: preferences and staged records are
 * gathered, written as a batch at the end of a frame, at a pause or by Commit, and read again
 * after Restart. The fixture's store plays the storage; it can refuse writes by their number, hold
 * back the news that a write lasts, and be filled with damaged entries. The outbox tests add
 * messages that travel in the same batch as the data they belong to and are told only after it is
 * stored. The last test covers TakeIf, which splits a vector in two.
 */
#include "engine/storage/save_store.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/storage/pending_writes.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace {

using SaveStoreTest = EngineTest;

TEST_F(SaveStoreTest, PreferencesKeepTheirTypesAndAreWrittenAtAPause) {
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "x");
    runtime->Pause();
    // No frame or pause follows this change, so Restart loses it and 3 is read below.
    Preferences::SetInt("int", 4);
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "x");
    // A key that holds another type answers with the given default and is not converted.
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
}

TEST_F(SaveStoreTest, WhatFailedToBeWrittenStaysDueAndLandsTogether) {
    // Writes are counted from 1, so the Commit is refused and the write at the pause goes through.
    store.failsWrite = [](int write) { return write == 1; };
    Preferences::SetInt("paid", 1);
    SaveStore::Stage("coins", 100);
    EXPECT_FALSE(SaveStore::Commit(SaveStore::SaveMoment::WonLevel));
    // The preference and the record share one batch: a refusal leaves neither in the store, while
    // Load still answers with the staged value.
    EXPECT_TRUE(store.entries.empty());
    EXPECT_EQ(SaveStore::Load<int>("coins"), 100);
    runtime->Pause();
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("coins"), 100);
    EXPECT_EQ(Preferences::GetInt("paid"), 1);
}

TEST_F(SaveStoreTest, APreferenceThatDoesNotFitCostsOnlyItself) {
    // The two whole numbers are beyond a 32-bit int and 1e300 is beyond a float. Each such value
    // is dropped by itself, and its neighbours stay readable.
    store.entries["preferences"] = R"({"first_open": 1, "MusicVolume": 0.5, "LANGUAGE": "en",
        "level_accummulated": 99999999999, "ad_complete": -99999999999, "SfxVolume": 1e300})";
    EXPECT_EQ(Preferences::GetInt("first_open"), 1);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 0.5F);
    EXPECT_EQ(Preferences::GetString("LANGUAGE"), "en");
    for (const char* unfit : {"level_accummulated", "ad_complete", "SfxVolume"}) {
        EXPECT_FALSE(Preferences::HasKey(unfit)) << unfit;
    }
    Preferences::SetInt("first_open", 2);
    EXPECT_TRUE(SaveStore::Commit(SaveStore::SaveMoment::WonLevel));
    // A value that does not fit does not make the whole record unreadable, so no copy is set aside
    // when the record is written again.
    EXPECT_EQ(store.entries.count("preferences.unreadable.1"), 0U);
}

TEST_F(SaveStoreTest, AChangeIsWrittenAtTheEndOfItsFrameAndRetriedEverySecondWhileWritesFail) {
    bool refuses = true;
    store.failsWrite = [&refuses](int) { return refuses; };
    std::vector<bool> heard;
    const Subscription told =
        SaveStore::onCanSaveChanged().Subscribe([&](bool can) { heard.push_back(can); });
    int announced = 0;
    Preferences::SetInt("coins", 30);
    SaveStore::WhenSaved([&] { ++announced; });
    Frames(1);
    EXPECT_FALSE(SaveStore::CanSave());
    Frames(HeadlessHost::FRAMES_PER_SECOND / 2);
    // Half a second is too short for a retry: the refused write of the first frame is still the
    // only one.
    EXPECT_EQ(store.writeCount, 1);
    refuses = false;
    Preferences::SetInt("coins", 60);
    Wait(1000);
    EXPECT_EQ(store.writeCount, 2);
    EXPECT_TRUE(SaveStore::CanSave());
    // Listeners hear a change of state, not each write: false at the refusal, true at the success.
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    // The callback was registered before the refusal. It outlives the failed write and runs once,
    // after the write that succeeds.
    EXPECT_EQ(announced, 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 60);
}

TEST_F(SaveStoreTest, WhatWaitsForTheSaveWaitsUntilTheWriteLasts) {
    // The store now accepts writes but collects the actions that would report them as lasting, so
    // the test decides when that happens.
    store.keepsLastingBack = true;
    int announced = 0;
    Preferences::SetInt("coins", 30);
    SaveStore::WhenSaved([&] { ++announced; });
    Frames(1);
    EXPECT_EQ(store.writeCount, 1);
    EXPECT_EQ(announced, 0);
    // The list is taken out before the loop, so an action that adds to it cannot disturb the
    // iteration.
    for (const Action& action : std::exchange(store.notLastingYet, {})) action();
    EXPECT_EQ(announced, 1);
}

TEST_F(SaveStoreTest, AnUnreadableRecordIsSetAsideAndNeverOverwritten) {
    // The first text is not JSON at all; the second is valid JSON of the wrong type. Both count as
    // unreadable for an int.
    for (const char* damaged : {"{broken", "\"not a number\""}) {
        store.entries["coins"] = damaged;
        EXPECT_EQ(SaveStore::Load<int>("coins"), std::nullopt);
        // Staging a new value must first move the damaged text to a free numbered key. In the
        // second round number 1 is taken, so the text goes to number 2.
        SaveStore::Stage("coins", 5);
        Frames(1);
    }
    EXPECT_EQ(store.entries["coins.unreadable.1"], "{broken");
    EXPECT_EQ(store.entries["coins.unreadable.2"], "\"not a number\"");
    EXPECT_EQ(store.entries["coins"], "5");
}

/// What a teller of "sale" has told, through all runs.
class OutboxTest : public SaveStoreTest {
protected:
    void Listen() {
        // Assigning the subscription replaces the earlier one, so calling this again after a
        // Restart leaves one teller and no message is pushed twice.
        _teller = SaveStore::Tell("sale", [this](const nlohmann::json& message) { told.push_back(message); });
    }

    /// Grants coins and announces the sale, as a purchase does.
    void Sell(int coins) {
        // Announce answers true only while an Outbox is alive, so this one must be created first
        // and last until the method ends. The coins and the message then belong to the same batch.
        const SaveStore::Outbox outbox;
        SaveStore::Stage("coins", coins);
        EXPECT_TRUE(SaveStore::Announce("sale", coins));
    }

    std::vector<nlohmann::json> told;

private:
    Subscription _teller;
};

TEST_F(OutboxTest, AnAnnouncementIsToldOnceItsBatchIsStoredAndOnceAcrossKills) {
    const struct {
        const char* story;
        /// Writes refused from the sale on: none, or the first few.
        int refused;
        /// Whether the teller listens in the run of the sale, or only from the next.
        bool listensAtOnce;
    } cases[] = {
        {"stored and told at once", 0, true},
        {"stored after two refusals, then told", 2, true},
        {"stored with nobody to tell, told at the next start", 0, false},
    };
    for (const auto& [story, refused, listensAtOnce] : cases) {
        SCOPED_TRACE(story);
        // The store is emptied before the restart, so the new run finds nothing of the last case,
        // and its count of writes begins again.
        store = {};
        told.clear();
        Restart();
        if (listensAtOnce) Listen();
        // The number is copied into the function, because the function stays in the store after
        // the loop's own names are gone.
        store.failsWrite = [refused = refused](int write) { return write <= refused; };
        Sell(30);
        EXPECT_THAT(told, testing::IsEmpty());
        // Each refusal waits a second for the next try.
        Wait(refused * 1100);
        Frames(1);
        EXPECT_EQ(store.entries["coins"], "30");
        EXPECT_EQ(told.size(), listensAtOnce ? 1U : 0U);
        // The first of these runs tells what nobody has heard yet; the second shows that a told
        // message does not come back. In all three cases the total stays at one.
        for (int run = 0; run < 2; ++run) {
            Restart();
            Listen();
            Frames(1);
        }
        EXPECT_THAT(told, testing::ElementsAre(30));
    }
}

TEST_F(OutboxTest, AnAnnouncementWaitsUntilItsBatchLasts) {
    store.keepsLastingBack = true;
    Listen();
    Sell(30);
    Frames(2);
    EXPECT_EQ(store.entries["coins"], "30");
    EXPECT_THAT(told, testing::IsEmpty()) << "a browser that dies now loses the grant";
    for (const Action& action : std::exchange(store.notLastingYet, {})) action();
    Frames(1);
    EXPECT_EQ(told.size(), 1U);
}

TEST_F(OutboxTest, AnAnnouncementWhoseBatchIsLostIsNeverTold) {
    Listen();
    store.failsWrite = [](int) { return true; };
    Sell(30);
    Frames(HeadlessHost::FRAMES_PER_SECOND * 3);
    // The batch was refused for three seconds and lived only in memory, so the restart drops coins
    // and message together.
    Restart();
    store.failsWrite = nullptr;
    Listen();
    Frames(1);
    EXPECT_THAT(told, testing::IsEmpty());
    EXPECT_FALSE(SaveStore::Announce("sale", 30)) << "outside an outbox, the caller tells at once";
}

TEST_F(OutboxTest, FiftyThousandWaitingAtTheStartAreEachToldOnceInTheirOrder) {
    constexpr int WAITING = 50'000;
    // Padding to twelve digits makes the order of the keys as text equal to their order as
    // numbers; without it, 10 would sort before 2.
    for (int sale = 1; sale <= WAITING; ++sale)
        store.entries[fmt::format("outbox.{:012}", sale)] =
            fmt::format(R"({{"kind": "sale", "message": {}}})", sale);
    Restart();
    Listen();
    Frames(1);
    ASSERT_EQ(told.size(), static_cast<size_t>(WAITING));
    // ASSERT stops at the first mismatch, where EXPECT could report fifty thousand of them.
    for (int sale = 1; sale <= WAITING; ++sale) ASSERT_EQ(told[sale - 1], sale);
    // Told messages also leave the store; the first and the last key stand for the rest.
    EXPECT_EQ(store.entries.count("outbox.000000000001"), 0U);
    EXPECT_EQ(store.entries.count(fmt::format("outbox.{:012}", WAITING)), 0U);
}

/// Counts every move of it.
struct Counted {
    Counted(int value, int& moves) : value(value), moves(&moves) {}
    // Declaring the moves removes the copies, so code that tries to copy an item does not compile
    // and cannot slip past the count.
    Counted(Counted&& other) noexcept : value(other.value), moves(other.moves) { ++*moves; }
    Counted& operator=(Counted&& other) noexcept {
        value = other.value;
        moves = other.moves;
        ++*moves;
        return *this;
    }

    int value;
    int* moves;
};

TEST(TakeIf, MovesEachItemOnceHoweverManyThereAreAndKeepsBothOrders) {
    constexpr int ITEMS = 20'000;
    int moves = 0;
    std::vector<Counted> items;
    // Room is reserved here and for the taken items, as a growing vector would move its elements
    // and spoil the count.
    items.reserve(ITEMS);
    for (int value = 0; value < ITEMS; ++value) items.emplace_back(value, moves);
    std::vector<Counted> taken;
    taken.reserve(ITEMS);
    // Starts the count after the filling, so that it covers TakeIf alone.
    moves = 0;
    const std::vector<Counted> left = TakeIf(items, [&](Counted& item) {
        if (item.value % 3 != 0) return false;
        taken.push_back(std::move(item));
        return true;
    });
    // One move for each item, taken or left. Erasing the taken ones singly would shift the rest
    // again and again.
    EXPECT_EQ(moves, ITEMS);
    EXPECT_TRUE(items.empty());
    ASSERT_EQ(taken.size() + left.size(), static_cast<size_t>(ITEMS));
    for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i].value, static_cast<int>(3 * i));
    // What is left skips the multiples of three: places 0, 1, 2, 3 hold 1, 2, 4, 5, and for place
    // 2 the sum is 2 + 1 + 1 = 4.
    for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(left[i].value, static_cast<int>(i + i / 2 + 1));
}

}  // namespace
