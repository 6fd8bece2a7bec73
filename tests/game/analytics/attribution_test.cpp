/*
 * Runs AttributionHelper against the local attribution service and compares the tokens that arrive
 * with the milestones set in the fixture. A listener collects the tokens in one list that outlives
 * relaunches, while the helper itself is made anew for each run, so whatever carries over must
 * have come from storage. A small counting network at the end does the same job for
 * FacebookManager, with its start-up fired by hand.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/preferences.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/attribution/facebook_manager.h"
#include "game/flow/game_master.h"
#include "services/local/attribution/local_attribution.h"
#include "services/social/social_sign_in.h"
#include "support/engine_test.h"

namespace {

using Quendal::AttributionHelper;
using testing::ElementsAre;
using testing::IsEmpty;

class AttributionTest : public EngineTest {
protected:
    AttributionTest() { AddHelper(); }

    // Must follow every Restart(), because the token tables and the listener belong to the helper
    // of one run. The steps are sparse on purpose, so that a jump over several of them or a count
    // between them can be told apart.
    void AddHelper() {
        helper = Make<AttributionHelper>();
        helper->firstOpenToken_and = "first";
        helper->appOpenToken_and = "open";
        helper->androidLoginDays = {{1, "day1"}, {3, "day3"}, {7, "day7"}, {14, "day14"}};
        helper->androidAdCompleteCount = {{2, "ads2"}, {3, "ads3"}};
        helper->Listen(PerRun<LocalAttribution>().onEvent, [this](const AttributionEvent& event) {
            tokens.push_back(event.token);
            last = event;
        });
    }

    // Leaves `tokens` and `last` as they are, so a test that spans runs sees the tokens of all of
    // them unless it empties the list.
    void Relaunch() {
        Quit();
        Restart();
        AddHelper();
    }

    // Init() is called twice, and the expected lists hold each token once, so a repeated Init()
    // within a run must send nothing more. The list is emptied on return, which leaves each call
    // with the tokens of its own run.
    std::vector<std::string> OpenAfter(double hours) {
        Skip(hours * 3600);
        Relaunch();
        helper->Init();
        helper->Init();
        return std::exchange(tokens, {});
    }

    Handle<AttributionHelper> helper;
    std::vector<std::string> tokens;
    AttributionEvent last;
};

TEST_F(AttributionTest, LoginDaysFollowTheLocalDateAndAreSentOnce) {
    // The clock starts at noon in universal time, which is 22:00 here.
    clock.utcOffset = 10 * 3600;
    EXPECT_THAT(OpenAfter(0), ElementsAre("first", "open"));
    // One hour on it is 23:00 of the same local day, so no login day is reached.
    EXPECT_THAT(OpenAfter(1), ElementsAre("open"));
    // Two more hours make it 01:00 of the next local day. Only three hours have passed since the
    // first opening, and in universal time the date is still the same, so counting either of those
    // would miss "day1".
    EXPECT_THAT(OpenAfter(2), ElementsAre("open", "day1"));
    // Now ten local days after the first opening: both steps passed since the last run are sent,
    // in order, and day 14 is still ahead.
    EXPECT_THAT(OpenAfter(9 * 24), ElementsAre("open", "day3", "day7"));
    EXPECT_THAT(OpenAfter(0), ElementsAre("open"));
}

// One ad before the relaunch and three after it make 4, with tokens at the second and third.
// TrackRWCompleted() and TrackAdWatch() do not add to that count, and with no milestones set for
// the former its key is never stored.
TEST_F(AttributionTest, AdsAreCountedAcrossRunsButOnlyTowardsMilestones) {
    helper->TrackAdCompleted();
    EXPECT_THAT(tokens, IsEmpty());
    Relaunch();
    for (int i = 0; i < 3; ++i) helper->TrackAdCompleted();
    helper->TrackRWCompleted();
    helper->TrackAdWatch();
    EXPECT_THAT(tokens, ElementsAre("ads2", "ads3"));
    EXPECT_EQ(Preferences::GetInt("ad_complete"), 4);
    EXPECT_FALSE(Preferences::HasKey("ad_rw_complete"));
}

// The first win completes level 1, which has no token, and the second completes level 2. Reporting
// the level that comes next would send the token one win too early.
TEST_F(AttributionTest, AWinReportsTheMilestoneOfTheLevelJustWon) {
    auto& master = Make<GameMaster>();
    master.androidLevels = {{2, "level2"}};
    master.IncreaseLevel();
    EXPECT_THAT(tokens, IsEmpty());
    master.IncreaseLevel();
    EXPECT_THAT(tokens, ElementsAre("level2"));
}

// A price of zero or below is raised to 0.01, while 4.99 passes through unchanged.
TEST_F(AttributionTest, APurchaseAlwaysHasRevenue) {
    for (const auto& [price, revenue] : {std::pair{4.99, 4.99}, {0, 0.01}, {-1, 0.01}}) {
        helper->TrackPurchaseEvent("buy", price, "EUR", "transaction", "pack", "proof", "receipt");
        ASSERT_TRUE(last.purchase);
        EXPECT_EQ(last.purchase->revenue, revenue);
        EXPECT_EQ(last.purchase->productId, "pack");
        EXPECT_EQ(last.purchase->purchaseToken, "proof");
    }
}

TEST_F(AttributionTest, TheDeviceIdComesAfterInitAndStaysTheSame) {
    std::vector<std::string> ids;
    for (size_t run = 0; run < 2; ++run) {
        // Asked for before Init(), so the request has to wait: five frames later the list still
        // holds only the ids of earlier runs, which is exactly `run`. Init() then lets the answer
        // through.
        helper->TryGetAttributionID([&](std::string id) { ids.push_back(std::move(id)); });
        Frames(5);
        EXPECT_EQ(ids.size(), run);
        helper->Init();
        Frames(5);
        Relaunch();
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], "");
    EXPECT_EQ(ids[0], ids[1]);
}

// Keeps the callback of Initialize() instead of calling it, so that the test decides when the
// network is up. Logging in and out do nothing here.
class CountingSocialNetwork : public SocialSignIn {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(Action done) override { onInitialized = std::move(done); }
    void ActivateApp() override { ++activations; }
    void LogIn(const std::vector<std::string>& /*readPermissions*/, Action /*done*/) override {}
    void LogOut() override {}
    std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }

    bool initialized = false;
    Action onInitialized;
    int activations = 0;
};

TEST_F(AttributionTest, ActivationIsReportedOnceTheNetworkIsUpAndAtEachReturn) {
    auto& social = PerRun<CountingSocialNetwork>();
    // Provided before the manager is made, so that the manager finds this network and not another.
    runtime->Provide<SocialSignIn>(social);
    Make<FacebookManager>();
    Frames();
    EXPECT_EQ(social.activations, 0);
    // Set before the callback runs, so that a callback asking IsInitialized() is told the truth.
    social.initialized = true;
    social.onInitialized();
    // Pausing adds nothing to the one activation from start-up; the return from the pause adds the
    // second.
    runtime->Pause();
    EXPECT_EQ(social.activations, 1);
    runtime->Resume();
    EXPECT_EQ(social.activations, 2);
}

}  // namespace
