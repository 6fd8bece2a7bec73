#include "game/online/account/account_linking.h"

#include "engine/storage/save_store.h"
#include "game/online/online_test.h"
#include "services/local/online/local_database.h"
#include "services/local/test_overlay.h"

namespace {

/// Breaks the database from one of its requests on.
class BreakingDatabase : public LocalDatabase {
public:
    void Write(const std::vector<Change>& changes, std::function<void(bool)> done) override {
        const bool isLost = Count() && losesOnlyAnswers;
        if (isLost) Use<ServiceSwitches>().SetMode(ServiceId::Database, ServiceMode::Ok);
        LocalDatabase::Write(changes, isLost ? nullptr : std::move(done));
    }
    void Get(const DatabasePath& path, Answer<std::string> done) override {
        Count();
        LocalDatabase::Get(path, std::move(done));
    }

    int requestsLeft = 0;
    ServiceMode mode = ServiceMode::Ok;
    /// A write is then made, but never confirmed.
    bool losesOnlyAnswers = false;

private:
    bool Count() {
        if (requestsLeft-- > 0) return false;
        Use<ServiceSwitches>().SetMode(ServiceId::Database, mode);
        return true;
    }
};

class AccountLinkingTest : public OnlineTest {
protected:
    /// Kills the game and starts it again.
    void Relaunch() {
        Restart();
        MakeManagers();
        switches.SetMode(ServiceId::Database, ServiceMode::Ok);
    }

    void NewInstall(int level, int coins) {
        store.entries.clear();
        Relaunch();
        Profile().SetProfile(
            {.currentLevel = level - 1, .ingameCurrency = coins, .isOldUser = true, .boosterDatas = {{7}}});
        Profile().MarkDirty();
        SaveStore::Commit(SaveStore::SaveMoment::WonLevel);
    }

    /// Answers whether the game has switched to other progress.
    bool LogIn(const std::string& name) {
        Use<SocialSignIn>().Initialize(nullptr);
        std::optional<bool> switched;
        AccountLinking::LogIn(
            AccountLinking::Provider::Facebook, [] {}, [&](bool result) { switched = result; });
        Frames(3);
        TestOverlay::Current().Choose(TestOverlay::Choice::Confirm, name);
        Wait(4000);
        return switched.value();
    }

    static std::pair<int, int> Progress() { return {Master().DisplayLevel(), Profile().InGameCurrency()}; }

    /// Runs `scenario` with the database breaking in every way at each of the first `steps` requests that
    /// follow its call of Break().
    template <class Scenario>
    void ForEachBreakdown(int steps, Scenario scenario) {
        for (int way = 0; way < 3; ++way) {
            for (int step = 0; step < steps; ++step) {
                SCOPED_TRACE(fmt::format("way {}, step {}", way, step));
                onlineRecords.entries.clear();
                _breaking.requestsLeft = step;
                _breaking.mode = way == 0 ? ServiceMode::Fail : ServiceMode::Hang;
                _breaking.losesOnlyAnswers = way == 2;
                scenario();
            }
        }
    }
    void Break() { runtime->Provide<Database>(_breaking); }

private:
    BreakingDatabase _breaking;
};

TEST_F(AccountLinkingTest, AFirstLinkKeepsTheProgressAndASwitchIsSavedAtOnce) {
    NewInstall(12, 340);
    EXPECT_FALSE(LogIn("Ann"));
    EXPECT_EQ(Progress(), std::pair(12, 340));
    EXPECT_EQ(Profile().Boosters().at(0).amount, 7);
    const std::string name = Profile().UserName();

    NewInstall(30, 5);
    EXPECT_TRUE(LogIn("ann"));
    Relaunch();
    EXPECT_EQ(Progress(), std::pair(12, 340));
    EXPECT_EQ(Master().DataID(), "install");
    EXPECT_EQ(Profile().UserName(), name);
}

TEST_F(AccountLinkingTest, AFirstLinkThatBreaksDownLosesNothingAndCanBeTriedAgain) {
    ForEachBreakdown(5, [this] {
        NewInstall(12, 340);
        const ProfileData before = Profile().Profile();
        Break();
        EXPECT_FALSE(LogIn("Ann"));
        EXPECT_EQ(Profile().Profile(), before);
        EXPECT_EQ(Master().DataID(), "");
        EXPECT_FALSE(AccountLinking::IsLoggedIn(AccountLinking::Provider::Facebook));

        Relaunch();
        Master().IncreaseLevel();
        EXPECT_FALSE(LogIn("Ann"));
        EXPECT_EQ(Progress(), std::pair(13, 340));
        NewInstall(1, 0);
        LogIn("Ann");
        EXPECT_EQ(Progress(), std::pair(13, 340));
    });
}

TEST_F(AccountLinkingTest, ARestoreThatBreaksDownChangesNothingOnEitherSide) {
    ForEachBreakdown(3, [this] {
        NewInstall(12, 340);
        LogIn("Ann");
        NewInstall(30, 5);
        const ProfileData before = Profile().Profile();
        const nlohmann::json online{At("users"), At("linkers"), At("leaderboards")};
        Break();
        EXPECT_FALSE(LogIn("Ann"));
        switches.SetMode(ServiceId::Database, ServiceMode::Ok);
        runtime->Pause();
        Relaunch();
        EXPECT_EQ(Profile().Profile(), before);
        EXPECT_EQ(Master().DataID(), "");
        EXPECT_EQ((nlohmann::json{At("users"), At("linkers"), At("leaderboards")}), online);
    });
}

TEST_F(AccountLinkingTest, AnAccountIsLeftOnlyOnceItsProgressIsStored) {
    ForEachBreakdown(10, [this] {
        NewInstall(12, 340);
        LogIn("Ann");
        Relaunch();
        Master().IncreaseLevel();
        SaveStore::Commit(SaveStore::SaveMoment::WonLevel);
        Break();
        const bool switched = LogIn("Bob");
        EXPECT_EQ(Master().DisplayLevel(), switched ? 1 : 13);
        Relaunch();
        EXPECT_EQ(LogIn("Ann"), switched);
        EXPECT_EQ(Progress(), std::pair(13, 340));
    });
}

TEST_F(AccountLinkingTest, LoggingInAgainSavesWhatWasPlayedSinceOrTakesFurtherProgress) {
    NewInstall(12, 340);
    LogIn("Ann");
    for (const int elsewhere : {12, 40}) {
        Relaunch();
        Use<SocialSignIn>().LogOut();
        Put("users/install/l", std::to_string(elsewhere - 1));
        Profile().SetCurrentLevel(19);
        EXPECT_FALSE(LogIn("Ann"));
        EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::Mirroring);
        Profile().AddCoins(1);
        runtime->Pause();
        EXPECT_EQ(Master().DisplayLevel(), std::max(elsewhere, 20));
        EXPECT_EQ(At("users/install/l"), std::max(elsewhere, 20) - 1);
        EXPECT_EQ(At("users/install/g"), Profile().InGameCurrency()) << "what is played goes on reaching it";
    }
}

TEST_F(AccountLinkingTest, AKeptLogInIsTakenUpAtAStartOnlyWhereItsLinkLeads) {
    using AccountLinking::State;
    const auto start = [this] {
        Relaunch();
        Use<SocialSignIn>().Initialize(nullptr);
        Spawn(AccountLinking::Resume(4));
        Wait(5000);
    };
    const auto loggedIn = [] { return AccountLinking::IsLoggedIn(AccountLinking::Provider::Facebook); };

    NewInstall(12, 340);
    LogIn("Ann");
    Put("users/install/g", "900");
    Put("users/install/sync", R"("1")");
    start();
    EXPECT_EQ(AccountLinking::CurrentState(), State::Mirroring);
    EXPECT_EQ(Profile().InGameCurrency(), 900) << "written elsewhere";

    Put("linkers/" + Profile().FacebookId(), R"("elsewhere")");
    start();
    EXPECT_EQ(AccountLinking::CurrentState(), State::NotLinked);
    EXPECT_FALSE(loggedIn());

    // Killed while the link was being read: the sign-in kept its log-in, which nothing had linked.
    NewInstall(12, 340);
    Use<SocialSignIn>().Initialize(nullptr);
    switches.SetMode(ServiceId::Database, ServiceMode::Hang);
    AccountLinking::LogIn(
        AccountLinking::Provider::Facebook, [] {}, [](bool) {});
    Frames(3);
    TestOverlay::Current().Choose(TestOverlay::Choice::Confirm, "Bob");
    Frames(3);
    ASSERT_TRUE(loggedIn());
    start();
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(Master().DataID(), "");
    EXPECT_EQ(Profile().InGameCurrency(), 340);
}

TEST_F(AccountLinkingTest, ALogInThatGetsNoAnswerIsGivenUpAndCanBeTriedAgain) {
    NewInstall(12, 340);
    Use<SocialSignIn>().Initialize(nullptr);
    switches.SetMode(ServiceId::SignIn, ServiceMode::Hang);
    std::optional<bool> switched;
    AccountLinking::LogIn(
        AccountLinking::Provider::Facebook, [] {}, [&](bool result) { switched = result; });
    Wait(60'000);
    EXPECT_EQ(switched, std::nullopt) << "the player may take their time";
    TestOverlay::Current().Choose(TestOverlay::Choice::Confirm, "Ann");
    Wait(21'000);
    EXPECT_EQ(switched, false);

    switches.SetMode(ServiceId::SignIn, ServiceMode::Ok);
    LogIn("Ann");
    EXPECT_EQ(At("users/" + Master().DataID() + "/g"), 340);
}

TEST_F(AccountLinkingTest, AReinstallDoesNotWriteOverTheRecordOfItsEarlierAccount) {
    NewInstall(50, 900);
    LogIn("Ann");
    NewInstall(3, 10);
    EXPECT_FALSE(LogIn("Bob"));
    EXPECT_EQ(At("users/install/g"), 900);
    EXPECT_EQ(At("users/" + Master().DataID() + "/g"), 10);
}

TEST_F(AccountLinkingTest, ALinkThatIsNoDataIdIsNeitherFollowedNorReplaced) {
    NewInstall(12, 340);
    LogIn("Ann");
    const std::string link = "linkers/" + Profile().FacebookId();
    for (const char* value : {R"("install/b")", "7", R"({"a":1})"}) {
        Put(link, value);
        NewInstall(30, 5);
        EXPECT_FALSE(LogIn("Ann"));
        EXPECT_EQ(Master().DataID(), "");
        EXPECT_EQ(At(link), ParseJson(value));
    }
}

}  // namespace
