/*
 * Exercises the player record at two levels. The plain tests drive a UserProfile alone and listen
 * to its events, while the fixture tests put JSON text into the fake store, start a GameMaster and
 * look at the record it builds. The text has to be stored before the master is initialised,
 * because that is when it is read. Together they pin down which changes raise events, what a pause
 * writes, and how much of a damaged record is still usable.
 */
#include <limits>
#include <string>

#include "engine/core/json.h"
#include "engine/storage/set_aside.h"
#include "game/flow/game_master.h"
#include "support/engine_test.h"

namespace {

using Cellvane::BoosterType;

constexpr const char* RECORD_KEY = "com.quendal.cellvane";

class ProfileTest : public EngineTest {
protected:
    GameMaster& StartMaster() {
        auto& master = Make<GameMaster>();
        master.Initialize();
        return master;
    }
};

TEST(UserProfile, OnlyAChangeRaisesAnEventAndMarksTheRecord) {
    UserProfile profile;
    std::vector<int> heard;
    const Subscription coins =
        profile.InGameCurrencyChanged.Subscribe([&](int value) { heard.push_back(value); });
    // Neither setting the amount already held nor reading a booster marks the record, although the
    // read leaves three entries in the booster list.
    profile.SetInGameCurrency(0);
    profile.GetBoosterData(BoosterType::REFRESH);
    EXPECT_FALSE(profile.IsDirty());
    EXPECT_EQ(profile.Boosters().size(), 3U);

    profile.AddCoins(30);
    // The negative amount is ignored, so 30 remains: 31 cannot be spent, 10 can and leaves 20.
    // Adding the largest int to 20 stops at that limit instead of overflowing, and the two refused
    // calls raise no event.
    profile.AddCoins(-5);
    EXPECT_FALSE(profile.TrySpendCoins(31));
    EXPECT_TRUE(profile.TrySpendCoins(10));
    profile.AddCoins(std::numeric_limits<int>::max());
    EXPECT_THAT(heard, testing::ElementsAre(30, 20, std::numeric_limits<int>::max()));
    EXPECT_TRUE(profile.IsDirty());
}

TEST(UserProfile, AUseIsAnnouncedBeforeTheNewAmount) {
    UserProfile profile;
    std::string heard;
    const Subscription used =
        profile.onBoosterUsed.Subscribe([&](int count) { heard += fmt::format("used{} ", count); });
    const Subscription held = profile.OnBoosterAmountChanged.Subscribe(
        [&](BoosterType, int amount) { heard += fmt::format("held{} ", amount); });
    profile.ChangeBoosterAmount(BoosterType::SWAP, 2);
    profile.ChangeBoosterAmount(BoosterType::SWAP, -1);
    // A gain announces only the new amount. A use announces the count used first and the amount
    // left second, so listeners can rely on that order.
    EXPECT_EQ(heard, "held2 used1 held1 ");

    // Index 33 lands on the same flag as index 1, as in a 32-bit mask that wraps the index: 33 -
    // 32 = 1.
    profile.SetClaimState(33, true);
    EXPECT_TRUE(profile.GetClaimState(1));
}

TEST_F(ProfileTest, TheRecordSurvivesAPauseAndAKillWhole) {
    // The values cover what a careless round trip would lose: an empty string between two stacks,
    // a negative cell coordinate and a name outside ASCII.
    ProfileData record{
        .savedRandomStacks = {{"RR", "", "G"}}, .currentLevel = 7, .countryCode = "", .userName = "Zoë"};
    record.savedLevelProgress.emplace().mapData = {{{-1, 2}, "RGB", HexaBaseType::ICE, 2}};
    record.boosterDatas = {{3, false}, {1, true}};
    record.passedTutorial = {TutorialType::BOOSTER_HAMMER};
    record.timeStampInSeconds_firstTimeOpen = 1000;
    UserProfile& profile = StartMaster().GetUserProfile();
    profile.SetProfile(record);
    profile.MarkDirty();
    runtime->Pause();
    Restart();
    EXPECT_EQ(StartMaster().GetUserProfile().Profile(), record);
}

TEST_F(ProfileTest, ADamagedBoardCostsOnlyTheBoard) {
    store.entries[RECORD_KEY] =
        R"({"currentLevel": 12, "savedRandomStacks": ["R"], "savedLevelProgress": {"mapData": 3}})";
    // A number stands where the list of cells belongs. The saved progress and the saved stacks
    // both come back empty, while level 12 is kept.
    const ProfileData& record = StartMaster().GetUserProfile().Profile();
    EXPECT_EQ(record.currentLevel, 12);
    EXPECT_FALSE(record.savedLevelProgress);
    EXPECT_FALSE(record.savedRandomStacks);
}

TEST_F(ProfileTest, AFieldThatCannotBeReadCostsOnlyItselfIsKeptAsFoundAndNoAmountIsBelowNothing) {
    constexpr int MOST = std::numeric_limits<int>::max();
    std::string swollen = R"("boosterDatas": [{"amount": 1}, {"amount": 2}, {"amount": 3})";
    // Kinds 3 to 74999 follow the first three, making 75000 entries. Only the first three may
    // reach the record, and dropping the surplus does not count as unreadable.
    for (int kind = 3; kind < 75'000; ++kind) swollen += R"(, {"amount": 4})";
    swollen += "]";
    const struct {
        std::string field;
        // Amounts are held between 0 and MOST: 99999999999 gives MOST and -1000 gives 0. Text that
        // is a number throughout, like "5000", is read as one, but "50 coins" gives 0.
        int coins;
        std::vector<int> boosters;
        /// A member that cannot be read is lost when the record is written again, so the record is kept
        /// first.
        bool keptAside;
    } cases[] = {
        {R"("ingameCurrency": 99999999999)", MOST, {}, false},
        {R"("ingameCurrency": "5000")", 5000, {}, false},
        {R"("ingameCurrency": "-20")", 0, {}, false},
        {R"("ingameCurrency": "lots")", 0, {}, true},
        {R"("ingameCurrency": "50 coins")", 0, {}, true},
        {R"("ingameCurrency": -1000)", 0, {}, false},
        {R"("boosterDatas": [{"amount": -5}, {"amount": "2"}, {"amount": 3e12}])", 0, {0, 2, MOST}, false},
        {R"("boosterDatas": [{"amount": "x"}, 7, {"amount": 1}])", 0, {0, 0, 1}, true},
        {R"("boosterDatas": "none")", 0, {}, true},
        {R"("boosterDatas": {"0": {"amount": 7}})", 0, {}, true},
        {swollen, 0, {1, 2, 3}, false},
        {R"("userAvatar": [1], "freeRewardMask": 1e300)", 0, {}, true},
        {R"("freeRewardMask": 1e300, "isOldUser": null)", 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.substr(0, 80));
        Restart();
        // An entry set aside by an earlier case would otherwise be taken for one made by this
        // case.
        store.entries.clear();
        const std::string stored =
            fmt::format(R"({{"currentLevel": "12", "isOldUser": true, "userName": "Ann", {}}})", c.field);
        store.entries[RECORD_KEY] = stored;
        const ProfileData& record = StartMaster().GetUserProfile().Profile();
        EXPECT_EQ(record.currentLevel, 12);
        EXPECT_EQ(record.userName, "Ann");
        EXPECT_EQ(record.ingameCurrency, c.coins);
        std::vector<int> boosters;
        for (const BoosterData& booster : record.boosterDatas) boosters.push_back(booster.amount);
        EXPECT_EQ(boosters, c.boosters);
        const auto aside = store.entries.find(std::string(RECORD_KEY) + ".unreadable.1");
        EXPECT_EQ(aside != store.entries.end(), c.keptAside);
        if (c.keptAside && aside != store.entries.end()) EXPECT_EQ(aside->second, stored);
        EXPECT_EQ(SetAside::TakeUntold().size(), c.keptAside ? 1U : 0U);
    }
}

TEST_F(ProfileTest, NothingIsWrittenBeforeTheRecordWasRead) {
    store.entries[RECORD_KEY] = R"({"currentLevel": 12})";
    // This master is never initialised, so its profile holds defaults plus one coin; quitting must
    // not write that over the stored level 12.
    Make<GameMaster>().GetUserProfile().AddCoins(1);
    runtime->Quit();
    EXPECT_EQ(store.entries[RECORD_KEY], R"({"currentLevel": 12})");
}

TEST_F(ProfileTest, WinsPastTheLastFileCountAsLoopLevels) {
    GameMaster& master = StartMaster();
    master.maxLevel = 30;
    EXPECT_FALSE(master.CanGoHome());
    // Each win adds one to the displayed level, 1 + 31 = 32, while the current level stops at
    // maxLevel and the rest goes to the loop count.
    for (int win = 0; win < 31; ++win) master.IncreaseLevel();
    EXPECT_EQ(master.CurrentLevel(), 30);
    EXPECT_EQ(master.LoopLevel(), 1);
    EXPECT_EQ(master.DisplayLevel(), 32);
}

}  // namespace
