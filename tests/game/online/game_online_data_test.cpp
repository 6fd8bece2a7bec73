#include <chrono>
#include <thread>

#include "game/online/online_test.h"
#include "hosts/native/curl_http.h"
#include "support/one_shot_server.h"

namespace {

class GameOnlineDataTest : public OnlineTest {
protected:
    void Fetch(const std::string& id = "me") {
        Mirror().FetchOnlineData(id, Profile());
        Frames(5);
    }

    void FetchLinkedPlayerAt(int level) {
        Put("users/me", fmt::format(R"({{"l":{},"g":70,"pg":8,"fb":"1","cc":"FR","sync":"5"}})", level - 1));
        Put("leaderboards/global/me", fmt::format(R"({{"s":{},"n":"Ann","a":4}})", level));
        Fetch();
    }
};

TEST_F(GameOnlineDataTest, TheRecordWinsUnlessTheProfileSyncedLaterAndHasMore) {
    const struct {
        const char* syncTime;
        int level, coins, hammers;
        bool localWins;
    } cases[] = {{"", 90, 9000, 9, false}, {"49", 90, 9000, 9, false}, {"100", 20, 70, 2, false},
                 {"100", 21, 0, 0, true},  {"100", 1, 71, 0, true},    {"50", 1, 0, 3, true}};
    for (const auto& c : cases) {
        Restart();
        MakeManagers();
        Put("users/me", R"({"l":15,"ll":5,"g":70,"pg":8,"b":[{"amount":2}],"sync":"50"})");
        Profile().SetProfile({.syncTime = c.syncTime,
                              .currentLevel = c.level,
                              .ingameCurrency = c.coins,
                              .boosterDatas = {{c.hammers}}});
        Fetch();
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(Master().DisplayLevel(), c.localWins ? c.level + 1 : 21);
        EXPECT_EQ(Profile().InGameCurrency(), c.localWins ? c.coins : 70);
        EXPECT_EQ(Profile().Boosters()[0].amount, c.hammers);
        EXPECT_EQ(At("users/me/g"), Profile().InGameCurrency());
        EXPECT_EQ(At("users/me/pg"), c.localWins ? 0 : 8);
    }
}

TEST_F(GameOnlineDataTest, ARecordThatCannotBeReadChangesNothingOnEitherSide) {
    Profile().SetCurrentLevel(30);
    const ProfileData before = Profile().Profile();
    for (const char* record :
         {"[1]", R"({"l":"x"})", R"({"l":-1})", R"({"ll":-1})", R"({"g":-5})", R"({"g":1e99})"}) {
        Put("users/me", record);
        const auto stored = onlineRecords.entries;
        Fetch();
        Mirror().SyncData();
        EXPECT_FALSE(Mirror().IsFetchedData()) << record;
        EXPECT_EQ(Profile().Profile(), before) << record;
        EXPECT_EQ(onlineRecords.entries, stored) << record;
    }
}

TEST_F(GameOnlineDataTest, ABeginnerWithoutAnAccountIsHeldBackUntilTheSixthLevel) {
    Profile().SetCurrentLevel(4);
    Fetch();
    Wait(31'000);
    EXPECT_EQ(At("users"), nullptr);
    Master().IncreaseLevel();
    Wait(31'000);
    EXPECT_EQ(At("users/me").size(), 29U);
    EXPECT_EQ(At("users/me/l"), 5);
    EXPECT_EQ(At("users/me/cc"), "GB");
}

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
    EXPECT_EQ(At("users/me").size(), 6U) << "one change is written on its own";
}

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
        runtime->Provide<Http>(http);
        MakeManagers();
        log.lines.clear();
        Fetch();
        for (int i = 0; i < 20'000 && log.Count("Success?") == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            http.Poll();
            Frames();
        }
        ASSERT_EQ(log.Count("Success?"), 1) << answer;
        EXPECT_EQ(Profile().CountryCode(), country) << answer;
    }
}

}  // namespace
