/*
 * Checks that one account keeps its progress when it is played on two phones, in turn or at once.
 * A single running game plays both: picking up a phone quits the game, exchanges the local storage
 * and launches again, while the online records stay the same for both. Progress is changed
 * directly on the game master, and the checks compare level, coins and boosters after a switch.
 * Switching the database off around a pick-up decides which phone's changes get through.
 */
#include <algorithm>
#include <array>
#include <map>

#include "engine/core/json.h"
#include "game/flow/game_master.h"
#include "game/online/database/online_paths.h"
#include "services/local/online/json_tree.h"
#include "support/game_test.h"

namespace {

/// One player with two phones, which share the online store.
class TwoDevices : public GameTest {
protected:
    enum Phone { FIRST, SECOND };

    /// Puts a phone in the player's hand, and starts it: the one in the hand is put down first, with the
    /// lifecycle of leaving.
    void PickUp(Phone phone, std::optional<std::string> record = {}) {
        // Quitting comes first, so that whatever the game saves on leaving still goes to the phone
        // that it belongs to.
        Quit();
        // The first swap stores the old phone's entries and the second brings in the new one's.
        // For the phone already in hand the two cancel out, which makes the call a plain restart.
        if (_inHand) std::swap(store.entries, _storage[*_inHand]);
        std::swap(store.entries, _storage[phone]);
        _inHand = phone;
        // Without a record, the phone goes on from what it has stored.
        profile = std::move(record);
        Launch();
        CloseOffers();
    }

    // Closing one offer may bring up the next, hence the loop. It stops when more than one popup
    // is open or none has a Close button.
    void CloseOffers() {
        while (State().HasControl("Close") && State().popups.size() == 1) Click("Close");
    }

    /// The account's button, as the save-progress popup of the settings shows it.
    std::string AccountButton() {
        Click("Settings");
        Click("SaveProgress");
        // Taken before the two popups are closed, as their labels go with them.
        const std::vector<std::string> labels = State().labels;
        Click("Close");
        Click("Close");
        for (const char* label : {"Log out", "Log in with Facebook"})
            if (std::find(labels.begin(), labels.end(), label) != labels.end()) return label;
        return "none";
    }

    void LogIn(const char* name) {
        Click("Settings");
        Click("SaveProgress");
        Click("Facebook");
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_EQ(State().overlay, "signin");
        Type(name);
        Click("Confirm");
        Click("Close");
        CloseOffers();
    }

    void LogOut() {
        Click("Settings");
        Click("SaveProgress");
        Click("Facebook");
        // The question has to appear before anything is logged out; its Cancel button is the sign
        // of it.
        ASSERT_TRUE(State().HasControl("Cancel"));
        Click("Confirm");
        Click("Close");
        CloseOffers();
    }

    /// Wins a level, and buys with coins what a shop would sell.
    static void Play(int coins, int hammers) {
        // Changes the game's state without playing a board, so the tests can give exact sums.
        GameMaster& master = *GameMaster::Instance();
        master.IncreaseLevel();
        master.GetUserProfile().AddCoins(coins);
        master.GetUserProfile().ChangeBoosterAmount(Cellvane::BoosterType::HAMMER, hammers);
    }

    /// Buys a pack of coins and of each booster.
    static void Buy(int coins, int boosters) {
        UserProfile& profile = GameMaster::Instance()->GetUserProfile();
        profile.AddCoins(coins);
        for (const auto kind :
             {Cellvane::BoosterType::HAMMER, Cellvane::BoosterType::SWAP, Cellvane::BoosterType::REFRESH})
            profile.ChangeBoosterAmount(kind, boosters);
    }

    // Level, coins and then hammers, swaps and refreshes. The level shown is one above the
    // record's `currentLevel`: 11 there is 12 here.
    struct Progress {
        int level, coins;
        std::array<int, 3> boosters;
        bool operator==(const Progress&) const = default;
    };
    Progress Held() const {
        const GameState state = State();
        return {state.level, state.coins, state.boosters};
    }
    static int FirstOpen() {
        return GameMaster::Instance()->GetUserProfile().TimeStampInSeconds_firstTimeOpen();
    }

    /// The labels of the leaderboard's page.
    std::vector<std::string> Board() {
        Click("Leaderboard");
        const std::vector<std::string> labels = State().labels;
        Click("Home");
        return labels;
    }

    static std::string DataID() { return GameMaster::Instance()->DataID(); }
    nlohmann::json At(const DatabasePath& path) {
        // Nothing stored at the path gives a null value, so a comparison fails with a readable
        // message instead of a parse error.
        const std::string json = JsonTree(onlineRecords).Get(path);
        return json.empty() ? nlohmann::json() : ParseJson(json);
    }

    /// Both phones are new, and the online store empty.
    void PutDownAll() {
        // The game has to stop before the stores are emptied, or its last save could put old
        // progress back.
        Quit();
        _storage.clear();
        _inHand.reset();
        store.entries.clear();
        onlineRecords.entries.clear();
    }

private:
    std::map<Phone, MemoryStore::Map> _storage;
    std::optional<Phone> _inHand;
};

TEST_F(TwoDevices, BothPhonesGoOnFromTheLatestProgressAndASwitchKeepsEveryBooster) {
    PickUp(FIRST, R"({"isOldUser": true, "currentLevel": 11, "ingameCurrency": 340,
                      "boosterDatas": [{"amount": 4}, {"amount": 2}, {"amount": 1}]})");
    const int firstOpen = FirstOpen();
    LogIn("Ann");
    Play(45, 1);

    PickUp(SECOND, R"({"isOldUser": true, "currentLevel": 2, "ingameCurrency": 20})");
    LogIn("Ann");
    // Ann's record wins over this phone's own level 2 and 20 coins. One win takes 12 to 13, 340 +
    // 45 coins make 385, and 4 + 1 hammers make 5.
    EXPECT_EQ(Held(), (Progress{13, 385, {5, 2, 1}}));
    Play(10, 2);

    PickUp(FIRST);
    EXPECT_EQ(Held(), (Progress{14, 395, {7, 2, 1}})) << "a restart takes up the kept log-in";
    EXPECT_EQ(AccountButton(), "Log out");
    Play(5, 0);

    PickUp(SECOND);
    EXPECT_EQ(Held(), (Progress{15, 400, {7, 2, 1}}));

    PickUp(FIRST);
    Click("Settings");
    Click("SaveProgress");
    Click("Facebook");
    // Answering no must keep the log-in, which the next line reads from the button.
    Click("Cancel");
    Click("Close");
    EXPECT_EQ(AccountButton(), "Log out") << "the question was answered no";
    LogOut();
    EXPECT_EQ(AccountButton(), "Log in with Facebook");
    LogIn("Bob");
    // Another account on the same phone starts from the beginning and takes over nothing of Ann's,
    // whose progress has to be back whole after the next log-in.
    EXPECT_EQ(Held().level, 1);
    LogOut();
    LogIn("Ann");
    EXPECT_EQ(Held(), (Progress{15, 400, {7, 2, 1}}));
    EXPECT_EQ(FirstOpen(), firstOpen);
}

TEST_F(TwoDevices, ADatabaseThatFailsOrHangsLosesNothingOfEitherPhone) {
    for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Hang}) {
        SCOPED_TRACE(mode == ServiceMode::Fail ? "failing" : "hanging");
        PutDownAll();
        PickUp(FIRST, R"({"isOldUser": true, "currentLevel": 11, "ingameCurrency": 340})");
        LogIn("Ann");
        PickUp(SECOND, R"({"isOldUser": true, "currentLevel": 2, "ingameCurrency": 20})");
        LogIn("Ann");
        Play(10, 2);

        // The second phone's last changes never reach the record, and the first cannot take up its log-in.
        switches.SetMode(ServiceId::Database, mode);
        PickUp(FIRST);
        EXPECT_EQ(Held(), (Progress{12, 340, {0, 0, 0}}));
        Play(1, 0);
        Play(1, 0);
        switches.SetMode(ServiceId::Database, ServiceMode::Ok);
        // With the database back, this restart hands in the first phone's two wins: level 14 and
        // 340 + 2 coins.
        PickUp(FIRST);
        EXPECT_EQ(Held(), (Progress{14, 342, {0, 0, 0}}));
        PickUp(SECOND);
        // The higher level counts, 14 against this phone's 13, but gains are added: 342 + 10
        // coins, and 0 + 2 hammers.
        EXPECT_EQ(Held(), (Progress{14, 352, {2, 0, 0}})) << "what each phone gained counts";
        PickUp(FIRST);
        EXPECT_EQ(Held(), (Progress{14, 352, {2, 0, 0}}));
    }
}

TEST_F(TwoDevices, TwoPhonesThatPlayOneAccountAtOnceBothEndWithEveryPack) {
    PickUp(FIRST, R"({"isOldUser": true, "currentLevel": 11, "ingameCurrency": 590,
                      "boosterDatas": [{"amount": 1}, {"amount": 1}, {"amount": 1}]})");
    LogIn("Ann");
    PickUp(SECOND, R"({"isOldUser": true, "currentLevel": 2, "ingameCurrency": 20})");
    LogIn("Ann");
    EXPECT_EQ(Held(), (Progress{12, 590, {1, 1, 1}}));

    // The second phone plays on a train, where nothing reaches the database, while the first plays at home.
    switches.SetMode(ServiceId::Database, ServiceMode::Hang);
    PickUp(SECOND);
    Play(30, 0);
    Play(30, 0);
    Buy(2400, 2);
    Buy(500, 1);
    switches.SetMode(ServiceId::Database, ServiceMode::Ok);
    PickUp(FIRST);
    Play(30, 0);
    Play(30, 0);
    Buy(2400, 2);

    // Each phone wins two levels from 12, which makes 14 and not 16. Coins and boosters add up:
    // 590 + 2960 + 2460 = 6010 coins, and 1 + 3 + 2 of each booster.
    const Progress both{14, 590 + 2 * (60 + 2400) + 500, {6, 6, 6}};
    PickUp(SECOND);
    EXPECT_EQ(Held(), both);
    PickUp(FIRST);
    EXPECT_EQ(Held(), both);
    // Another pick-up of each phone shows that gains already merged are not added again.
    PickUp(SECOND);
    EXPECT_EQ(Held(), both) << "and no restart counts a pack twice";
}

TEST_F(TwoDevices, APhoneThatIsBehindShowsThePlayersRowAsTheOtherDoes) {
    PickUp(FIRST, R"({"isOldUser": true, "currentLevel": 11, "ingameCurrency": 340})");
    LogIn("Ann");
    PickUp(SECOND, R"({"isOldUser": true, "currentLevel": 2, "ingameCurrency": 20})");
    LogIn("Ann");
    PickUp(FIRST);
    // With no coins or hammers, only the level rises, from 12 to 14.
    Play(0, 0);
    Play(0, 0);
    Quit();

    // The second phone cannot reach the database as it starts, and so stays where it was.
    switches.SetMode(ServiceId::Database, ServiceMode::Hang);
    PickUp(SECOND);
    // Back only after the start is over: the phone itself still stands at 12, yet the leaderboard
    // can be read and must show the account's 14.
    switches.SetMode(ServiceId::Database, ServiceMode::Ok);
    ASSERT_EQ(Held().level, 12);
    const std::vector<std::string> behind = Board();
    EXPECT_THAT(behind, testing::Contains("14"));
    EXPECT_THAT(behind, testing::Not(testing::Contains("12")));
    PickUp(FIRST);
    EXPECT_EQ(Board(), behind);
    PickUp(SECOND);
    EXPECT_EQ(Held().level, 14);
}

TEST_F(TwoDevices, WhatANewerVersionStoredOutlastsEveryStartAndWinOfThisOne) {
    PickUp(FIRST, R"({"isOldUser": true, "currentLevel": 11, "ingameCurrency": 340})");
    LogIn("Ann");
    // Read while Ann is logged in and the game still runs, since the path depends on the current
    // account.
    const DatabasePath record = OnlinePaths::User(DataID());
    Quit();
    // A newer version on another phone: members that this one does not know, members of types that it does
    // not expect, and a fraction where it keeps whole coins.
    const nlohmann::json theirs = {{"xp", 1200},
                                   {"season", {{"pass", "gold"}, {"tier", 7}}},
                                   {"dt", {{"today", {1, 2}}}},
                                   {"cc", 44},
                                   {"mpd", "v2"},
                                   {"sync", 1700000000}};
    // Written member by member, so the rest of Ann's record stays as the game left it.
    std::vector<Database::Change> changes{{record.Child("g"), "340.5"},
                                          {record.Child("b").Child("0").Child("expires"), "99"}};
    for (const auto& [key, value] : theirs.items()) changes.push_back({record.Child(key), DumpJson(value)});
    JsonTree(onlineRecords).Write(changes);

    // Compares each foreign member whole, so a save that replaced the record with only what this
    // version knows would fail here.
    const auto expectTheirs = [&] {
        for (const auto& [key, value] : theirs.items()) EXPECT_EQ(At(record.Child(key)), value) << key;
        EXPECT_EQ(At(record.Child("b").Child("0").Child("expires")), 99);
    };

    PickUp(SECOND, R"({"isOldUser": true, "currentLevel": 2, "ingameCurrency": 20})");
    LogIn("Ann");
    // The stored 340.5 coins are read as 340.
    EXPECT_EQ(Held(), (Progress{12, 340, {0, 0, 0}}));
    // The first phone comes round twice, so it also meets a record that the other one has written
    // in between.
    for (const Phone phone : {FIRST, SECOND, FIRST}) {
        PickUp(phone);
        EXPECT_EQ(AccountButton(), "Log out") << "the kept log-in is taken up";
        Play(10, 1);
        expectTheirs();
    }
    PickUp(SECOND);
    // Three rounds of one win, 10 coins and one hammer: 12 + 3, 340 + 30 and 0 + 3.
    EXPECT_EQ(Held(), (Progress{15, 370, {3, 0, 0}}));
    expectTheirs();
}

}  // namespace
