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

    /// Whether it has come to the request at which it breaks.
    bool HasBroken() const { return requestsLeft < 0; }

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

    /// Answers whether the game has switched to other progress, or nothing when the flow has not ended.
    std::optional<bool> LogOut(int frames = 300) {
        std::optional<bool> switched;
        AccountLinking::LogOut(AccountLinking::Provider::Facebook, [&](bool result) { switched = result; });
        Frames(frames);
        return switched;
    }

    /// Starts the game again, as it would take up a kept log-in, and answers whether the start went to the
    /// signing-out state, to finish a log-out that was under way.
    bool Start() {
        Relaunch();
        Use<SocialSignIn>().Initialize(nullptr);
        Spawn(AccountLinking::Resume(4));
        const bool isSigningOut = AccountLinking::CurrentState() == AccountLinking::State::SigningOut;
        Wait(5000);
        return isSigningOut;
    }

    static bool IsLoggedIn() { return AccountLinking::IsLoggedIn(AccountLinking::Provider::Facebook); }

    /// How a log-out that a kill or the disk cut short must end, once the game has started again.
    enum class LogOutEnd {
        /// Its mark was never stored: the start takes up the kept log-in, and mirrors Ann's progress.
        NeverBegun,
        /// Its mark was stored, and the start finishes it, through the signing-out state.
        ByTheStart,
        /// It was stored to its end.
        Finished,
    };
    /// Starts the game again after a log-out from Ann's account, on an install whose own progress is `own`,
    /// and checks that it ends as `end`, with both progresses whole.
    void ExpectAfterTheStart(LogOutEnd end, const ProfileData& own) {
        EXPECT_EQ(Start(), end == LogOutEnd::ByTheStart) << "whether the start was signing out";
        if (end == LogOutEnd::NeverBegun) {
            EXPECT_TRUE(IsLoggedIn());
            EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::Mirroring);
            EXPECT_EQ(Progress(), std::pair(12, 900)) << "Ann's progress, mirrored";
        } else {
            EXPECT_FALSE(IsLoggedIn());
            EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::NotLinked);
            EXPECT_EQ(Kept(), own) << "the install's own progress, back";
            EXPECT_EQ(Master().DataID(), "");
        }
        Relaunch();
        LogIn("Ann");
        EXPECT_EQ(Progress(), std::pair(12, 900)) << "Ann's record, whole";
        installID = "install";
    }

    static std::pair<int, int> Progress() { return {Master().DisplayLevel(), Profile().InGameCurrency()}; }
    /// The profile, less the note of a write whose answer has not come.
    static ProfileData Kept() {
        ProfileData kept = Profile().Profile();
        kept.pendingSyncTime.clear();
        kept.pendingProgress = {};
        return kept;
    }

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
    /// From the `step`-th request on, the database fails or holds its answers; or holds only that of the
    /// write, which it makes, when `losesAnswer`.
    void HoldAt(int step, ServiceMode mode, bool losesAnswer) {
        _breaking.requestsLeft = step;
        _breaking.mode = mode;
        _breaking.losesOnlyAnswers = losesAnswer;
        Break();
    }
    bool HasBroken() const { return _breaking.HasBroken(); }
    /// Logs in, and gives the flow `frames` frames.
    void BeginLogIn(const std::string& name, int frames) {
        Use<SocialSignIn>().Initialize(nullptr);
        AccountLinking::LogIn(
            AccountLinking::Provider::Facebook, [] {}, [](bool) {});
        Frames(3);
        TestOverlay::Current().Choose(TestOverlay::Choice::Confirm, name);
        Frames(frames);
    }
    /// The account "Ann", at level 12 with 900 coins, played on another phone.
    void AnnElsewhere() {
        NewInstall(12, 900);
        LogIn("Ann");
    }

    /// With nothing online, Ann plays at level 12 on another device, and this phone, a new install at `level`
    /// with `coins`, is about to meet her progress.
    void PhoneMeetsAnnElsewhere(int level, int coins) {
        onlineRecords.entries.clear();
        AnnElsewhere();
        installID = "phone";
        NewInstall(level, coins);
    }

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
        const ProfileData before = Kept();
        Break();
        EXPECT_FALSE(LogIn("Ann"));
        EXPECT_EQ(Kept(), before);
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

TEST_F(AccountLinkingTest, WhatARunThatCouldNotTakeUpTheKeptLogInGainsGoesOnTopOfTheRecordAtTheNextStart) {
    // The start's meeting is refused by a full or read-only disk, or its write gets no answer, so the run
    // plays on unlinked; the disk then takes writes, and the run gains coins and hammers (a claim, or a
    // purchase that the store grants while the meeting waits). The next start's meeting must settle that gain
    // onto the record, which another phone of the account has meanwhile moved on by 60 coins, and never take
    // the record's amounts over it. The phone's wall clock stands at the same moment at each start, as one
    // set back or with no time from the network, so that the meeting's stamp would be the one that an
    // earlier write left in the record.
    const auto startAtTheSameMoment = [this] { clock.utcAtStart = 1'780'315'200 - clock.real; };
    // The start reads the link, the record, the entry and the install's note, and then writes.
    constexpr int READS_BEFORE_THE_WRITE = 4;
    for (const bool isDiskRefusing : {true, false}) {
        for (const bool isGrantedWhileTheMeetingWaits : {false, true}) {
            SCOPED_TRACE(fmt::format(
                "{}, {}", isDiskRefusing ? "the disk refuses" : "the write hangs",
                isGrantedWhileTheMeetingWaits ? "granted while the meeting waits" : "gained in the run"));
            onlineRecords.entries.clear();
            NewInstall(12, 340);
            LogIn("Ann");
            startAtTheSameMoment();
            Start();
            ASSERT_EQ(AccountLinking::CurrentState(), AccountLinking::State::Mirroring);
            ASSERT_EQ(At("users/install/g"), 340);

            if (isDiskRefusing) store.failsWrite = [](int) { return true; };
            startAtTheSameMoment();
            Relaunch();
            if (!isDiskRefusing) HoldAt(READS_BEFORE_THE_WRITE, ServiceMode::Hang, false);
            Use<SocialSignIn>().Initialize(nullptr);
            Spawn(AccountLinking::Resume(4));
            if (isGrantedWhileTheMeetingWaits) Profile().AddCoins(500);
            Wait(5000);
            ASSERT_EQ(AccountLinking::CurrentState(), AccountLinking::State::NotLinked);
            ASSERT_TRUE(IsLoggedIn()) << "kept for the next start";
            store.failsWrite = nullptr;
            if (!isGrantedWhileTheMeetingWaits) Profile().AddCoins(500);
            Profile().GetBoosterData(0).amount += 2;
            Profile().MarkDirty();
            ASSERT_TRUE(SaveStore::Commit(SaveStore::SaveMoment::WonLevel));
            Wait(31'000);
            EXPECT_EQ(At("users/install/g"), 340) << "nothing reaches a record that is not mirrored";

            Put("users/install/g", "400");
            Put("users/install/sync", R"("elsewhere")");
            startAtTheSameMoment();
            Start();
            EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::Mirroring);
            EXPECT_EQ(Profile().InGameCurrency(), 900) << "the record's 400 and the 500 gained here";
            EXPECT_EQ(Profile().GetBoosterData(0).amount, 9);
            runtime->Pause();
            EXPECT_EQ(At("users/install/g"), 900);
            EXPECT_EQ(At("users/install/b/0/amount"), 9);
        }
    }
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

TEST_F(AccountLinkingTest, TheTableTakesOneFlowAtATimeAndLeadsEveryStateBackToRest) {
    using AccountLinking::ALL_EVENTS, AccountLinking::ALL_STATES, AccountLinking::Event,
        AccountLinking::State;
    const auto isAtRest = [](State state) { return state == State::NotLinked || state == State::Mirroring; };
    const auto isBeginning = [](Event event) {
        return event == Event::LogInAsked || event == Event::LogOutAsked || event == Event::Started ||
               event == Event::StartedLeaving;
    };
    for (const State state : ALL_STATES) {
        for (const Event event : ALL_EVENTS) {
            SCOPED_TRACE(fmt::format("{}, {}", AccountLinking::NameOf(state), AccountLinking::NameOf(event)));
            const std::optional<State> next = AccountLinking::Next(state, event);
            // A state at rest moves only for a flow that begins; a flow that runs lets no other begin.
            if (isAtRest(state) && !isBeginning(event)) EXPECT_EQ(next, std::nullopt);
            if (!isAtRest(state) && isBeginning(event)) EXPECT_EQ(next, std::nullopt);
        }
        if (isAtRest(state)) continue;
        // However the flow ends, it comes to rest.
        SCOPED_TRACE(AccountLinking::NameOf(state));
        for (const Event end : {Event::Stored, Event::Failed}) {
            const std::optional<State> next = AccountLinking::Next(state, end);
            ASSERT_TRUE(next);
            EXPECT_TRUE(isAtRest(*next)) << AccountLinking::NameOf(end);
        }
    }
    // A log-out that cannot store what waits never begins.
    EXPECT_EQ(AccountLinking::Next(State::Leaving, Event::Failed), State::Mirroring);
}

TEST_F(AccountLinkingTest, AFlowAskedForWhileAnotherRunsDoesNothing) {
    using AccountLinking::Provider;
    NewInstall(8, 300);
    LogIn("Ann");
    const struct {
        const char* running;
        std::function<void()> begin;
    } flows[] = {
        {"a log-in",
         [this] {
             Relaunch();
             Use<SocialSignIn>().Initialize(nullptr);
             switches.SetMode(ServiceId::SignIn, ServiceMode::Hang);
             AccountLinking::LogIn(
                 Provider::Facebook, [] {}, [](bool) {});
         }},
        {"a start",
         [this] {
             Relaunch();
             Use<SocialSignIn>().Initialize(nullptr);
             switches.SetMode(ServiceId::Database, ServiceMode::Hang);
             Spawn(AccountLinking::Resume(60));
         }},
        {"a log-out",
         [this] {
             Start();
             switches.SetMode(ServiceId::Database, ServiceMode::Hang);
             AccountLinking::LogOut(Provider::Facebook, [](bool) {});
         }},
    };
    for (const auto& flow : flows) {
        SCOPED_TRACE(flow.running);
        flow.begin();
        Frames(3);
        const AccountLinking::State running = AccountLinking::CurrentState();
        const ProfileData before = Kept();
        ASSERT_NE(running, AccountLinking::State::NotLinked);
        ASSERT_NE(running, AccountLinking::State::Mirroring);
        std::vector<bool> answers;
        AccountLinking::LogIn(
            Provider::Facebook, [] {}, [&](bool switched) { answers.push_back(switched); });
        AccountLinking::LogOut(Provider::Facebook, [&](bool switched) { answers.push_back(switched); });
        Spawn(AccountLinking::Resume(4));
        EXPECT_EQ(answers, (std::vector{false, false})) << "refused at once";
        Frames(10);
        EXPECT_EQ(AccountLinking::CurrentState(), running);
        EXPECT_EQ(Kept(), before);
        EXPECT_TRUE(IsLoggedIn());
    }
}

TEST_F(AccountLinkingTest, TheInstallsOwnProgressComesBackAfterALogInToOtherProgressAndALogOut) {
    const struct { int level, coins; } installs[] = {{8, 300}, {25, 40}};
    for (const auto& own : installs) {
        SCOPED_TRACE(own.level);
        PhoneMeetsAnnElsewhere(own.level, own.coins);
        Profile().GetBoosterData(1).amount = 1;
        Profile().FinishTutorial(TutorialType::GAMEPLAY);
        SaveStore::Commit(SaveStore::SaveMoment::WonLevel);
        const ProfileData before = Kept();

        EXPECT_TRUE(LogIn("Ann"));
        EXPECT_EQ(Progress(), std::pair(12, 900));
        EXPECT_EQ(LogOut(), true);
        EXPECT_FALSE(IsLoggedIn());
        EXPECT_EQ(Progress(), std::pair(own.level, own.coins));
        Start();
        EXPECT_EQ(Kept(), before);
        EXPECT_EQ(Master().DataID(), "");
        installID = "install";
    }
}

/// Logs in to Ann's account on a second phone, which switches to it, plays, and logs out; from the k-th
/// request of the database on, the answers fail or are held, and the game is killed there and started again.
TEST_F(AccountLinkingTest, AKillOrAFailureAtAnyStepOfALogInOrALogOutLosesNeitherProgress) {
    const struct {
        const char* way;
        ServiceMode mode;
        bool losesAnswer;
    } ways[] = {{"failing", ServiceMode::Fail, false},
                {"holding", ServiceMode::Hang, false},
                {"written unanswered", ServiceMode::Hang, true}};
    for (const auto& way : ways) {
        for (int step = 0;; ++step) {
            SCOPED_TRACE(fmt::format("{} from step {}", way.way, step));
            PhoneMeetsAnnElsewhere(8, 300);
            const ProfileData own = Kept();
            HoldAt(step, way.mode, way.losesAnswer);
            BeginLogIn("Ann", 60);
            const bool isLinked = !HasBroken();
            if (isLinked) {
                Master().IncreaseLevel();
                LogOut(60);
            }
            const bool hasBroken = HasBroken();
            Start();
            if (IsLoggedIn()) {
                EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::Mirroring);
                EXPECT_EQ(Master().DisplayLevel(), isLinked ? 13 : 12) << "the account's progress, mirrored";
                EXPECT_EQ(LogOut(), true);
            }
            EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::NotLinked);
            EXPECT_EQ(Kept(), own) << "the install's own progress, untouched";
            Relaunch();
            LogIn("Ann");
            EXPECT_EQ(Master().DisplayLevel(), isLinked ? 13 : 12);
            EXPECT_EQ(Profile().InGameCurrency(), 900) << "the account's coins, neither lost nor doubled";
            installID = "install";
            if (!hasBroken) break;
        }
    }
}

TEST_F(AccountLinkingTest, ALogOutThatCannotStoreWhatWaitsNeverBegins) {
    // The database fails or hangs, or the device refuses writes: then the 50 coins are a purchase's grant
    // that the kill loses, and that the store delivers again at the next start. A start whose database hung
    // has mirrored nothing, and its log-out stores what the device holds.
    const struct {
        const char* refuser;
        ServiceMode database;
        bool isDevice;
        bool isMirrored;
    } cases[] = {
        {"the database fails", ServiceMode::Fail, false, true},
        {"the database hangs", ServiceMode::Hang, false, true},
        {"the device refuses writes", ServiceMode::Ok, true, true},
        {"the device refuses writes, with nothing mirrored", ServiceMode::Ok, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refuser);
        PhoneMeetsAnnElsewhere(8, 300);
        LogIn("Ann");
        if (!c.isMirrored) {
            Relaunch();
            Use<SocialSignIn>().Initialize(nullptr);
            switches.SetMode(ServiceId::Database, ServiceMode::Hang);
            Spawn(AccountLinking::Resume(4));
            Wait(5000);
        }
        if (c.isDevice) store.failsWrite = [](int) { return true; };
        Profile().AddCoins(50);
        switches.SetMode(ServiceId::Database, c.database);
        EXPECT_EQ(LogOut(), false);
        EXPECT_TRUE(IsLoggedIn());
        EXPECT_EQ(AccountLinking::CurrentState(),
                  c.isMirrored ? AccountLinking::State::Mirroring : AccountLinking::State::NotLinked);
        EXPECT_EQ(Progress(), std::pair(12, 950));
        if (c.isDevice) EXPECT_EQ(At("users/install/g"), 900) << "the record is given nothing";
        store.failsWrite = nullptr;
        Start();
        if (c.isDevice) Profile().AddCoins(50);
        EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::Mirroring);
        EXPECT_EQ(LogOut(), true);
        EXPECT_EQ(Progress(), std::pair(8, 300));
        Relaunch();
        LogIn("Ann");
        EXPECT_EQ(Progress(), std::pair(12, 950));
        installID = "install";
    }
}

TEST_F(AccountLinkingTest, ALogOutKilledInAnyFrameIsFinishedByTheNextStart) {
    // The log-out writes four times in its first frame: what waits, then the mark that it is under way, then
    // what it finishes. A kill before its k-th write leaves what a refusal of that write and all later ones
    // leaves.
    const struct {
        int frames;
        std::optional<int> lostFrom;
        LogOutEnd end;
    } kills[] = {
        {0, {}, LogOutEnd::NeverBegun}, {1, {}, LogOutEnd::Finished},  {2, {}, LogOutEnd::Finished},
        {1, 1, LogOutEnd::NeverBegun},  {1, 2, LogOutEnd::NeverBegun}, {1, 3, LogOutEnd::ByTheStart},
        {1, 4, LogOutEnd::ByTheStart},  {1, 5, LogOutEnd::Finished},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(fmt::format("killed after {} frames, before write {}", kill.frames,
                                 kill.lostFrom ? std::to_string(*kill.lostFrom) : "none"));
        PhoneMeetsAnnElsewhere(8, 300);
        const ProfileData own = Kept();
        LogIn("Ann");
        const int before = store.writeCount;
        if (kill.lostFrom) store.failsWrite = [&](int write) { return write >= before + *kill.lostFrom; };
        LogOut(kill.frames);
        store.failsWrite = nullptr;
        ExpectAfterTheStart(kill.end, own);
    }
}

TEST_F(AccountLinkingTest, ALogOutThatTheDiskCutsShortIsFinishedByTheNextStart) {
    // The log-out goes on for five seconds while the disk refuses, and the game is then killed.
    const LogOutEnd ends[] = {LogOutEnd::NeverBegun, LogOutEnd::NeverBegun, LogOutEnd::ByTheStart,
                              LogOutEnd::ByTheStart, LogOutEnd::Finished};
    for (int failing = 1; failing <= 5; ++failing) {
        SCOPED_TRACE(fmt::format("the disk fails from the log-out's write {} on", failing));
        PhoneMeetsAnnElsewhere(8, 300);
        const ProfileData own = Kept();
        LogIn("Ann");
        const int before = store.writeCount;
        store.failsWrite = [&](int write) { return write >= before + failing; };
        LogOut();
        store.failsWrite = nullptr;
        ExpectAfterTheStart(ends[failing - 1], own);
    }
}

TEST_F(AccountLinkingTest, WhatALogOutThatTheDiskRefusesShowsIsWhatTheNextStartFinds) {
    // A log-out writes the note of its record write, the mark that a log-out is under way, the sign-in's
    // log-out and the install's own progress. The disk refuses one of them and all that follow, or that one
    // only, which the game tries again a second later. A start whose database hung has mirrored nothing.
    for (const bool isMirrored : {true, false}) {
        for (const bool isLasting : {true, false}) {
            for (int refused = 1; refused <= 4; ++refused) {
                SCOPED_TRACE(fmt::format("{}, the disk refuses the log-out's write {}{}",
                                         isMirrored ? "mirrored" : "nothing mirrored", refused,
                                         isLasting ? " and all after it" : " only"));
                PhoneMeetsAnnElsewhere(8, 300);
                LogIn("Ann");
                if (!isMirrored) {
                    Relaunch();
                    Use<SocialSignIn>().Initialize(nullptr);
                    switches.SetMode(ServiceId::Database, ServiceMode::Hang);
                    Spawn(AccountLinking::Resume(4));
                    Wait(5000);
                    switches.SetMode(ServiceId::Database, ServiceMode::Ok);
                }
                const int first = store.writeCount + refused;
                store.failsWrite = [&](int write) { return isLasting ? write >= first : write == first; };
                const std::optional<bool> switched = LogOut();
                ASSERT_TRUE(switched);
                const bool isLoggedIn = IsLoggedIn();
                const std::pair<int, int> shown = Progress();
                EXPECT_EQ(*switched, !isLoggedIn);
                EXPECT_EQ(shown, isLoggedIn ? std::pair(12, 900) : std::pair(8, 300));
                EXPECT_EQ(AccountLinking::CurrentState(), isLoggedIn && isMirrored
                                                              ? AccountLinking::State::Mirroring
                                                              : AccountLinking::State::NotLinked);
                EXPECT_EQ(SaveStore::CanSave(), !isLasting)
                    << "the player is told that progress cannot be saved";
                Wait(3000);
                store.failsWrite = nullptr;
                Start();
                EXPECT_EQ(IsLoggedIn(), isLoggedIn) << "as the log-out showed";
                EXPECT_EQ(Progress(), shown);
                if (isLoggedIn) {
                    EXPECT_EQ(AccountLinking::CurrentState(), AccountLinking::State::Mirroring);
                    EXPECT_EQ(LogOut(), true) << "and can be tried again";
                    EXPECT_EQ(Progress(), std::pair(8, 300));
                }
                installID = "install";
            }
        }
    }
}

}  // namespace
