/*
 * Plays a device's saved profile against a JSON tree that stands for the online database, and
 * checks what each side holds after they meet. A test puts records under `users/` and entries
 * under `leaderboards/`, starts the fetch, lets frames or simulated time pass, and reads the tree
 * back through `At`. The device's storage and the online tree outlast `Restart`, so a test that
 * needs a blank start clears them itself, and `MakeManagers` follows a restart before the profile
 * or the mirror is used. Changes reach the record about 30 seconds after the last one, or at once
 * on `Quit`, which is why `Wait(31'000)` and `Quit` come before most checks of the tree.
 */
#include <chrono>
#include <thread>

#include "game/online/database/settlement.h"
#include "game/online/online_test.h"
#include "hosts/native/curl_http.h"
#include "support/late_database.h"
#include "support/one_shot_server.h"

namespace {

class GameOnlineDataTest : public OnlineTest {
protected:
    // Only starts the meeting; the five frames let it finish. A database that answers late needs
    // more frames, so the test that has one calls `FetchOnlineData` itself.
    void Fetch(const std::string& id = "me") {
        Mirror().FetchOnlineData(id, Profile());
        Frames(5);
    }

    // `level` is the level as shown to the player, which the leaderboard entry holds as it is,
    // while the record holds one less: 12 gives `"l":11` and `"s":12`. The record has six members
    // and neither `b` nor `ll`, which later tests rely on when they count members or add them.
    void FetchLinkedPlayerAt(int level) {
        Put("users/me", fmt::format(R"({{"l":{},"g":70,"pg":8,"fb":"1","cc":"FR","sync":"5"}})", level - 1));
        Put("leaderboards/global/me", fmt::format(R"({{"s":{},"n":"Ann","a":4}})", level));
        Fetch();
    }

    /// A new install, which holds nothing of the last, linked to a player at `level`.
    void NewInstallLinkedAt(int level) {
        // The storage is emptied before the managers are made, or they would load the last
        // player's profile and its synced progress.
        store.entries.clear();
        Restart();
        MakeManagers();
        onlineRecords.entries.clear();
        FetchLinkedPlayerAt(level);
    }
};

// With a `syncTime`, what the device changed since `syncedCoins` is added to the record: 70 + (100
// - 90) = 80, or 70 + (100 - 160) = 10, and a result below zero becomes 0. Without one there is no
// base to count from. A device that is behind and unchanged then takes the record, and one that is
// level with it and changed, or ahead, ends with the larger of each amount: 100 coins over 70,
// boosters 5 over 2 and 1 over 0.
TEST_F(GameOnlineDataTest, TheDeviceAndTheRecordSettleByOneRule) {
    // The record is at level 16 with 70 coins and 2 and 1 boosters. The device holds 100 coins and 5 and 0
    // boosters; when it last knew the record to hold all of its changes, at `syncTime`, it held
    // `syncedCoins` and one hammer fewer if `gainedHammer`. A change whose answer never came has landed when
    // `landed` is its stamp.
    constexpr const char* RECORD = R"({"l":15,"g":70,"pg":8,"b":[{"amount":2},{"amount":1}],"sync":"50"})";
    const struct {
        const char* standing;
        const char* record;
        int level;
        // Empty means never known. It need not equal the record's stamp of 50: the cases with 49
        // are settled by the difference too.
        const char* syncTime;
        int syncedCoins;
        bool gainedHammer;
        // At 60 it matches `pendingSyncTime`, so the base becomes `pendingProgress`, which equals
        // what the device holds. Nothing is left to add, and the record's 70 stands; counting from
        // 90 again would give 80.
        const char* landed;
        int coins;  ///< -1: the record cannot be read
        std::vector<int> amounts;
    } cases[] = {
        {"known, unchanged here", RECORD, 14, "49", 100, false, "", 70, {2, 1}},
        {"known, coins and a hammer gained here", RECORD, 16, "50", 90, true, "", 80, {3, 1}},
        {"known, coins spent here", RECORD, 15, "49", 160, false, "", 10, {2, 1}},
        {"known, more spent than the record holds", RECORD, 15, "49", 200, false, "", 0, {2, 1}},
        {"known, the last change landed unanswered", RECORD, 15, "49", 90, true, "60", 70, {2, 1}},
        {"never known, behind, unchanged", RECORD, 14, "", 100, false, "", 70, {2, 1}},
        {"never known, equal, changed", RECORD, 15, "", 90, false, "", 100, {5, 1}},
        {"never known, ahead", RECORD, 16, "", 100, false, "", 100, {5, 1}},
        {"missing", nullptr, 16, "50", 90, false, "", 100, {5, 0}},
        {"unreadable", R"({"l":"x"})", 16, "50", 90, false, "", -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standing);
        Restart();
        MakeManagers();
        onlineRecords.entries.clear();
        if (c.record) Put("users/me", c.record);
        // Written as a JSON string, so a case without a landed change stores an empty string and
        // not a missing member.
        Put("writers/me/install", DumpJson(std::string(c.landed)));
        const std::vector<BoosterData> boosters{{5}, {0}};
        const std::vector<BoosterData> synced{{c.gainedHammer ? 4 : 5}, {0}};
        Profile().SetProfile({.syncTime = c.syncTime,
                              .syncedProgress = {c.level, 0, c.syncedCoins, synced},
                              .pendingSyncTime = "60",
                              .pendingProgress = {c.level, 0, 100, boosters},
                              .currentLevel = c.level,
                              .ingameCurrency = 100,
                              .boosterDatas = boosters});
        Fetch();
        ASSERT_EQ(Mirror().IsFetchedData(), c.coins >= 0);
        // Must leave the loop body here, as `amounts` is empty for this case and is indexed below.
        if (c.coins < 0) {
            EXPECT_EQ(At("users/me/l"), "x");
            EXPECT_EQ(Profile().InGameCurrency(), 100);
            continue;
        }
        // The higher level wins whichever side's goods are taken: a device at 14 against a record
        // at 15 shows 16. With no record the device's own level counts, so 16 shows 17.
        const int level = std::max(c.level, c.record ? 15 : 0) + 1;
        EXPECT_EQ(Master().DisplayLevel(), level);
        EXPECT_EQ(Profile().InGameCurrency(), c.coins);
        EXPECT_EQ(Profile().Boosters(), (std::vector<BoosterData>{{c.amounts[0]}, {c.amounts[1]}}));

        const nlohmann::json stored = At("users/me");
        EXPECT_EQ(stored["l"], level - 1);
        EXPECT_EQ(stored["g"], c.coins);
        EXPECT_EQ(stored["b"][0]["amount"], c.amounts[0]);
        EXPECT_EQ(stored["b"][1]["amount"], c.amounts[1]);
        EXPECT_EQ(stored["pg"], c.record ? 8 : 0) << "the rest of the record stays";
        EXPECT_EQ(stored["sync"], Profile().SyncTime()) << "the next log-in must know the record as stored";
        // After the meeting the synced base must equal what is held, or the next meeting would add
        // the same difference again.
        EXPECT_FALSE(Settlement::HasChanged(Profile().HeldProgress(), Profile().Synced()));
    }
}

// The records run one after another in the same run, so `before` must still hold after the last of
// them. The limits sit just above what `ARecordWithinWhatAPlayerReachesIsTaken` accepts: level
// 100000 is taken there and 100001 is refused here.
TEST_F(GameOnlineDataTest, ARecordThatCannotBeReadChangesNothingOnEitherSide) {
    // A level above the default, so that a record wrongly taken as an empty or new one would show
    // as a change.
    Profile().SetCurrentLevel(30);
    const ProfileData before = Profile().Profile();
    // Each holds a level or goods that no player has, or that this version cannot read.
    for (const char* record :
         {"[1]", R"({"l":"x"})", R"({"l":-1})", R"({"ll":-1})", R"({"g":-5})", R"({"g":1e99})",
          R"({"b":[{"amount":3},{"amount":-1}]})", R"({"l":100001})", R"({"l":999999})", R"({"ll":100001})",
          R"({"g":2000000000})", R"({"b":[{"amount":3},{"amount":2000000000}]})", R"({"g":true})",
          R"({"ll":[2]})", R"({"b":"x"})", R"({"b":[7]})", R"({"b":[{"amount":"3"}]})"}) {
        Put("users/me", record);
        const auto stored = onlineRecords.entries;
        Fetch();
        // Asks for a write outright: after a refused record even this must leave the tree as it
        // was.
        Mirror().SyncData();
        EXPECT_FALSE(Mirror().IsFetchedData()) << record;
        EXPECT_EQ(Profile().Profile(), before) << record;
        EXPECT_EQ(onlineRecords.entries, stored) << record;
    }
}

// Covers the ways a write can go out: at the meeting, one member alone, the whole record, and on
// leaving. A write that replaced the record or the booster list as a whole would drop the foreign
// members. The second start repeats this on a record that this version has already written to.
TEST_F(GameOnlineDataTest, WhatANewerVersionStoredOutlastsEveryWriteOfThisOne) {
    // Members that this version does not know, a booster kind that it lacks, and members that play does not
    // use with types that it does not expect.
    const nlohmann::json theirs = {
        {"xp", 1200},
        {"season", {{"pass", "gold"}, {"tier", 7}}},
        {"dt", {{"today", {1, 2}}}},
        {"mpd", "v2"},
        {"cc", 44},
        {"sync", 1700000000},
        {"pg", "lots"},
        {"b",
         {{{"amount", 2}, {"expires", 99}},
          {{"amount", 1}},
          {{"amount", 0}},
          {{"amount", "x"}, {"kind", "bomb"}}}},
    };
    // What the newer version writes while this one mirrors the record.
    nlohmann::json meanwhile;
    // Captures `meanwhile` by reference, so members added later are checked from then on. `b` is
    // left out of the key list because its first amounts do change; what must survive there is
    // `expires` in the first entry and the whole fourth entry.
    const auto expectTheirs = [&](const char* after) {
        SCOPED_TRACE(after);
        nlohmann::json stored = At("users/me");
        for (const char* key : {"xp", "season", "dt", "mpd", "cc", "sync", "pg"})
            EXPECT_EQ(stored[key], theirs[key]) << key;
        for (const auto& [key, value] : meanwhile.items()) EXPECT_EQ(stored[key], value) << key;
        EXPECT_EQ(stored["b"][0]["expires"], 99);
        EXPECT_EQ(stored["b"][3], theirs["b"][3]);
        EXPECT_EQ(At("leaderboards/global/me/frame"), "gold");
    };
    Put("users/me", R"({"l":19,"g":70,"fb":"1"})");
    for (const auto& [key, value] : theirs.items()) Put("users/me/" + key, DumpJson(value));
    Put("leaderboards/global/me", R"({"s":20,"n":"Ann","a":4,"frame":"gold"})");

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(fmt::format("start {}", start));
        // Coins that came while the record was out of reach, so that the meeting writes.
        Profile().AddCoins(5);
        Fetch();
        ASSERT_TRUE(Mirror().IsFetchedData());
        expectTheirs("the meeting");
        meanwhile[start == 1 ? "app" : "ft"] = {{"since", start}};
        for (const auto& [key, value] : meanwhile.items()) Put("users/me/" + key, DumpJson(value));
        // Coins are the sole change here, so the write touches few members; the booster, name and
        // level changes below make it a full one.
        Profile().AddCoins(1);
        Wait(31'000);
        expectTheirs("a member alone");
        Profile().ChangeBoosterAmount(Cellvane::BoosterType::SWAP, 1);
        Profile().SetUserName(fmt::format("Ann {}", start));
        Master().IncreaseLevel();
        Wait(31'000);
        expectTheirs("the whole record and entry");
        // Left unwritten on purpose, so that quitting has something to flush.
        Profile().AddCoins(1);
        // Taken before quitting, so that the flush is compared with what the device held at that
        // moment.
        const SyncedProgress held = Profile().HeldProgress();
        runtime->Quit();
        expectTheirs("leaving");
        EXPECT_EQ(At("users/me/g"), held.ingameCurrency);
        EXPECT_EQ(At("users/me/b/1/amount"), held.boosterDatas.at(1).amount);
        EXPECT_EQ(At("users/me/l"), 19 + start);
        EXPECT_EQ(At("leaderboards/global/me/n"), fmt::format("Ann {}", start));
        Restart();
        MakeManagers();
    }
}

// The record gives 70, the device spends 20, and the other phone makes it 170. Counted from the
// known 70, the result is 170 - 20 = 150. Had the odd stamp left the record unknown, the larger
// amount, 170, would win and the spending would be lost.
TEST_F(GameOnlineDataTest, ARecordTakenAsItStandsIsKnownAlsoWhenItsStampIsAnotherVersions) {
    // The device spends, and is killed before that is written; meanwhile another phone adds to the record.
    for (const char* sync : {"1700000000", R"("")", R"("5")"}) {
        SCOPED_TRACE(sync);
        store.entries.clear();
        onlineRecords.entries.clear();
        Restart();
        MakeManagers();
        Put("users/me", fmt::format(R"({{"l":11,"g":70,"fb":"1","sync":{}}})", sync));
        Fetch();
        ASSERT_TRUE(Mirror().IsFetchedData());
        ASSERT_TRUE(Profile().TrySpendCoins(20));
        // Long enough for the device to store the spending, far too short for the half minute
        // after which the record is written.
        Frames(2);
        Kill();
        Put("users/me/g", "170");
        Restart();
        MakeManagers();
        Fetch();
        EXPECT_EQ(Profile().InGameCurrency(), 150) << "what each phone did counts";
    }
}

TEST_F(GameOnlineDataTest, AFractionIsReadAsTheDatabaseAddsToIt) {
    Put("users/me", R"({"l":11.5,"g":1.5,"b":[{"amount":2.7}],"fb":"1","sync":"5"})");
    Fetch();
    EXPECT_EQ(Profile().CurrentLevel(), 11);
    EXPECT_EQ(Profile().InGameCurrency(), 1);
    EXPECT_EQ(Profile().GetBoosterData(Cellvane::BoosterType::HAMMER).amount, 2);
    Profile().AddCoins(5);
    Wait(31'000);
    EXPECT_EQ(At("users/me/g"), 6);
    Profile().ChangeBoosterAmount(Cellvane::BoosterType::HAMMER, 1);
    Master().IncreaseLevel();
    Wait(31'000);
    EXPECT_EQ(At("users/me/b/0/amount"), 3);
    EXPECT_EQ(At("users/me/l"), 12);
    EXPECT_EQ(Profile().InGameCurrency(), 6);
}

TEST_F(GameOnlineDataTest, WhatTheDeviceGainsWhileAMeetingWaitsForTheDatabaseIsKept) {
    // A purchase that the store delivers at the start, or a flyer that lands, while the database has yet to
    // answer the meeting's write: at every frame of the meeting, with a database that answers later still.
    for (const int late : {0, 1, 5}) {
        // `late` is captured by value because the hook belongs to the fixture and outlives this
        // pass of the loop.
        provideServices = [late](Runtime& run) {
            LateDatabase& database = PerRun<LateDatabase>();
            database.frames = late;
            run.Provide<Database>(database);
        };
        // Has no end condition of its own: it moves the gain one frame later each time and stops
        // after the first pass in which the meeting was already over when the gain came. The limit
        // of 100 fails the test if the meeting never ends.
        for (int frame = 0;; ++frame) {
            SCOPED_TRACE(fmt::format("answered {} frames late, coins at frame {}", late, frame));
            ASSERT_LT(frame, 100);
            store.entries.clear();
            onlineRecords.entries.clear();
            Restart();
            MakeManagers();
            Put("users/me", R"({"l":11,"g":70,"b":[{"amount":1}],"fb":"1","sync":"5"})");
            Put("leaderboards/global/me", R"({"s":12,"n":"Ann","a":1})");
            const std::vector<BoosterData> boosters{{1}};
            // Synced and current progress are equal, so the meeting alone would bring the device
            // to the record's 70 coins and 1 hammer. Anything above that afterwards is the gain
            // below: 70 + 500 = 570 and 1 + 2 = 3.
            Profile().SetProfile({.syncTime = "5",
                                  .syncedProgress = {11, 0, 100, boosters},
                                  .currentLevel = 11,
                                  .ingameCurrency = 100,
                                  .boosterDatas = boosters});
            Mirror().FetchOnlineData("me", Profile());
            Frames(frame);
            // Read before the gains, as it tells whether they fell into the meeting or after it.
            const bool wasMirroring = Mirror().IsFetchedData();
            Profile().AddCoins(500);
            Profile().ChangeBoosterAmount(Cellvane::BoosterType::HAMMER, 2);
            Master().IncreaseLevel();
            // Grows with the delay, since a meeting waits for several answers in turn: 5 frames
            // late gives 30 frames.
            Frames(late * 4 + 10);
            ASSERT_TRUE(Mirror().IsFetchedData());
            EXPECT_EQ(Profile().InGameCurrency(), 570);
            EXPECT_EQ(Profile().GetBoosterData(Cellvane::BoosterType::HAMMER).amount, 3);
            EXPECT_EQ(Profile().CurrentLevel(), 12);
            Wait(31'000);
            EXPECT_EQ(At("users/me/g"), 570);
            EXPECT_EQ(At("users/me/b/0/amount"), 3);
            EXPECT_EQ(At("users/me/l"), 12);
            EXPECT_EQ(At("leaderboards/global/me/s"), 13);
            if (wasMirroring) break;
        }
    }
}

// The upper bounds themselves are still valid, for the level as for coins and boosters.
TEST_F(GameOnlineDataTest, ARecordWithinWhatAPlayerReachesIsTaken) {
    Put("users/me", R"({"l":100000,"ll":100000,"g":1000000000,"b":[{"amount":1000000000}],"sync":"5"})");
    Fetch();
    EXPECT_TRUE(Mirror().IsFetchedData());
    EXPECT_EQ(Profile().CurrentLevel(), 100000);
    EXPECT_EQ(Profile().InGameCurrency(), 1000000000);
}

// The device still believes in 70 coins and no hammers when it writes. The write must therefore
// carry the difference and not the total: 2470 + 500 = 2970, where the total would store 570 and
// erase the other phone's purchase.
TEST_F(GameOnlineDataTest, WhatAnotherDeviceAddsMeanwhileIsKeptByEveryWrite) {
    // Another phone of the player, mirroring the same record, buys 2,400 coins and 2 hammers after this one
    // has read it; this one then buys or spends its own.
    const struct {
        const char* write;
        int coins, hammers;
        bool leaves;
    } cases[] = {
        {"coins alone", 500, 0, false},
        {"coins spent", -30, 0, false},
        {"coins and boosters", 500, 3, false},
        {"the flush on leaving", 500, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        NewInstallLinkedAt(20);
        // Put after the meeting, so the device does not learn of it before its own write.
        Put("users/me/g", "2470");
        Put("users/me/b", R"([{"amount":2}])");
        if (c.coins > 0) Profile().AddCoins(c.coins);
        if (c.coins < 0) ASSERT_TRUE(Profile().TrySpendCoins(-c.coins));
        if (c.hammers) Profile().ChangeBoosterAmount(Cellvane::BoosterType::HAMMER, c.hammers);
        if (c.leaves) {
            runtime->Quit();
        } else {
            Wait(31'000);
        }
        EXPECT_EQ(At("users/me/g"), 2470 + c.coins);
        EXPECT_EQ(At("users/me/b/0/amount"), 2 + c.hammers);
    }
}

// The first win makes 13, below the stored 15, and must not be written, neither alone nor as part
// of a whole entry that a new name calls for. Three more wins make 16, which passes 15 and is
// written.
TEST_F(GameOnlineDataTest, NoWriteLowersTheLevelThatALeaderboardEntryShows) {
    const struct {
        const char* write;
        bool renames;
    } cases[] = {{"the level alone", false}, {"the whole entry", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        NewInstallLinkedAt(12);
        // Another phone, further on, has written it meanwhile.
        Put("leaderboards/global/me/s", "15");
        Put("leaderboards/FR/me/s", "15");
        Master().IncreaseLevel();
        if (c.renames) Profile().SetUserName("Ann B");
        Wait(31'000);
        EXPECT_EQ(At("leaderboards/global/me/s"), 15);
        EXPECT_EQ(At("leaderboards/FR/me/s"), 15);
        Master().IncreaseLevel();
        Master().IncreaseLevel();
        Master().IncreaseLevel();
        Wait(31'000);
        EXPECT_EQ(At("leaderboards/global/me/s"), 16) << "a higher one is written";
    }
}

// `SetCurrentLevel` counts from zero, so 4 is the fifth level shown and one more win reaches the
// sixth. Until then not even an empty record may appear.
TEST_F(GameOnlineDataTest, ABeginnerWithoutAnAccountIsHeldBackUntilTheSixthLevel) {
    Profile().SetCurrentLevel(4);
    Fetch();
    Wait(31'000);
    EXPECT_EQ(At("users"), nullptr);
    Master().IncreaseLevel();
    Wait(31'000);
    // A first record is written whole. The number covers all of its members, so a member added to
    // the record changes it.
    EXPECT_EQ(At("users/me").size(), 29U);
    EXPECT_EQ(At("users/me/l"), 5);
    EXPECT_EQ(At("users/me/cc"), "GB");
}

// The coins are granted three times but may count once. In the refused runs the record must stay
// at 70; had it taken 500 from one of them, the last run would end at 1070 and not at 570.
TEST_F(GameOnlineDataTest, TheRecordIsGivenOnlyWhatTheDeviceHasStored) {
    // A purchase is granted while the device's storage refuses writes, and the process is killed: the store
    // delivers it again at each start, before or after the meeting with the record, which must not have it
    // already.
    FetchLinkedPlayerAt(12);
    store.failsWrite = [](int) { return true; };
    Profile().AddCoins(500);
    Wait(31'000);
    for (const bool refuses : {true, false}) {
        SCOPED_TRACE(refuses ? "writes are refused" : "writes work again");
        Kill();
        // Lifted after the kill, so that the dead run cannot still store its coins.
        if (!refuses) store.failsWrite = nullptr;
        Restart();
        MakeManagers();
        // Comes before the meeting, so the meeting itself must hold back goods that are not stored
        // yet.
        Profile().AddCoins(500);
        Fetch();
        Wait(31'000);
        EXPECT_EQ(At("users/me/g"), refuses ? 70 : 570);
    }
    EXPECT_EQ(Profile().InGameCurrency(), 570);
}

// The second change restarts the wait. At 49 seconds the first coin is 49 seconds old but the last
// one only 29, so nothing is written; 1.1 seconds later both go out together.
TEST_F(GameOnlineDataTest, ChangesAreWrittenHalfAMinuteAfterTheLast) {
    FetchLinkedPlayerAt(12);
    Profile().AddCoins(1);
    Wait(20'000);
    Profile().AddCoins(1);
    Wait(29'000);
    EXPECT_EQ(At("users/me/g"), 70);
    Wait(1100);
    EXPECT_EQ(At("users/me/g"), 72);
    EXPECT_NE(At("users/me/sync"), "5");
    // Still the six members that the record began with: a whole write would have added others,
    // such as `b` and `ll`.
    EXPECT_EQ(At("users/me").size(), 6U) << "one change is written on its own";
}

// From 99 in the record, two wins make 101, which is split into `l` 100 and `ll` 1. The boards
// hold one unsplit number, the level as shown, 102.
TEST_F(GameOnlineDataTest, LeavingWritesTheLevelsWonToTheRecordAndBothBoards) {
    FetchLinkedPlayerAt(100);
    Master().IncreaseLevel();
    Master().IncreaseLevel();
    runtime->Quit();
    EXPECT_EQ(At("users/me/l"), 100);
    EXPECT_EQ(At("users/me/ll"), 1);
    EXPECT_EQ(At("users/me/pg"), 8);
    EXPECT_EQ(At("leaderboards/global/me/s"), 102);
    EXPECT_EQ(At("leaderboards/FR/me/s"), 102);
}

// The device goes from 19 to 20 while the record has moved on to 39 and 3. The level must stay,
// yet coins in the same write must still arrive, so a write cannot simply be dropped because its
// level is too low.
TEST_F(GameOnlineDataTest, NoWriteLowersALevelThatAnotherDeviceHasStored) {
    const struct {
        const char* path;
        int coins;
        bool leaves;
    } cases[] = {
        {"a level alone", 0, false}, {"a level with coins", 5, false}, {"the flush on leaving", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        NewInstallLinkedAt(20);
        Put("users/me/l", "39");
        Put("users/me/ll", "3");
        Master().IncreaseLevel();
        // With 0 this changes nothing, which leaves the level as the sole change of the first
        // case.
        Profile().AddCoins(c.coins);
        if (c.leaves) {
            runtime->Quit();
        } else {
            Wait(31'000);
        }
        EXPECT_EQ(At("users/me/l"), 39);
        EXPECT_EQ(At("users/me/ll"), 3);
        EXPECT_EQ(At("users/me/g"), 70 + c.coins);
    }
}

// The record's 8 is level 9 as shown, and the entry appears with the next win, at 10. The stored
// entry is a plain string, so no name can be read from it; the device keeps its generated one and
// replaces the entry whole.
TEST_F(GameOnlineDataTest, TheEntryWaitsUntilTheLeaderboardIsUnlocked) {
    Put("users/me", R"({"l":8,"fb":"1"})");
    Put("leaderboards/global/me", R"("broken")");
    Fetch();
    Wait(31'000);
    EXPECT_EQ(At("leaderboards/GB"), nullptr);
    Master().IncreaseLevel();
    Wait(31'000);
    EXPECT_THAT(Profile().UserName(), testing::MatchesRegex("Player_[0-9]{10}"));
    const nlohmann::json entry{{"s", 10}, {"n", Profile().UserName()}, {"a", Profile().UserAvatar()}};
    EXPECT_EQ(At("leaderboards/global/me"), entry);
    EXPECT_EQ(At("leaderboards/GB/me"), entry);
}

// Runs without a fetch, so the id is the install's own, not `me`. `users/b` belongs to someone
// else and must be the one record left. The country is set first because it names the second board
// to clear.
TEST_F(GameOnlineDataTest, DeletingRemovesTheRecordAndBothEntries) {
    for (const char* path :
         {"users/install", "leaderboards/global/install", "leaderboards/FR/install", "users/b"})
        Put(path, R"({"s":1})");
    Profile().SetCountryCode("FR");
    Spawn(Mirror().DeleteEntry(Profile()));
    Frames(2);
    EXPECT_EQ(At("leaderboards"), nullptr);
    EXPECT_EQ(At("users").size(), 1U);
}

// The country becomes part of a leaderboard's path, so `global` would fall together with the
// worldwide board and a slash would split the path. Lower case is accepted and stored as upper
// case. A good body under status 500 does not count.
TEST_F(GameOnlineDataTest, OnlyTwoLettersFromTheGeolocationServiceBecomeTheCountry) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"200 OK\r\n\r\n"
         R"({"success":true,"country_code":"vn","city":"Hue"})",
         "VN"},
        {"200 OK\r\n\r\n"
         R"({"success":false,"country_code":"VN"})",
         std::nullopt},
        {"200 OK\r\n\r\n"
         R"({"success":true,"country_code":"global"})",
         std::nullopt},
        {"200 OK\r\n\r\n"
         R"({"success":true,"country_code":"a/"})",
         std::nullopt},
        {"200 OK\r\n\r\n<html>", std::nullopt},
        {"500 Oops\r\n\r\n"
         R"({"success":true,"country_code":"VN"})",
         std::nullopt}};
    CurlHttp http;
    for (const auto& [answer, country] : cases) {
        const OneShotServer server("HTTP/1.1 " + answer);
        data.files["settings.json"] = DumpJson({{"geolocationUrl", server.url}});
        // Each answer comes to a new install, which has no country yet.
        store.entries.clear();
        Restart();
        // Replaces the HTTP service between the restart and the making of the managers, so that
        // they fetch through real sockets.
        runtime->Provide<Http>(http);
        MakeManagers();
        // Cleared for each answer, as the loop below takes the first `Success?` line as the sign
        // that this request is done.
        log.lines.clear();
        Fetch();
        // Real time passes here, unlike in the other tests, so the loop both polls the transfer
        // and runs frames to let the waiting code go on. It gives up after 20,000 rounds of at
        // least a millisecond.
        for (int i = 0; i < 20'000 && log.Count("Success?") == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            http.Poll();
            Frames();
        }
        // The line is expected for refused answers too; without this check, a request that never
        // ended would pass as "no country".
        ASSERT_EQ(log.Count("Success?"), 1) << answer;
        EXPECT_EQ(Profile().CountryCode(), country) << answer;
    }
}

}  // namespace
