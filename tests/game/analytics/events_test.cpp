/*
 * Calls the game's event functions and compares what reaches the analytics service, spelled out as
 * text by the fixture, with the exact names, types and order of the parameters. The constructor
 * gives the profile known values, and the parameters that most events carry are folded into a star
 * to keep the expected lines short. Counters live in the run and its storage, so the order of
 * calls within a test matters.
 */
#include "game/analytics/analytics_fixture.h"
#include "game/analytics/events/analytics.h"
#include "game/analytics/events/cc_analytics.h"
#include "game/analytics/events/reserved_events.h"
#include "game/framework/utils/text.h"

namespace {

using namespace RozovezEver;
using namespace RozovezEver::Analytics;
using Quendal::GameFramework::Replace;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Must match the values set in the constructor below, in the order and spelling in which they are
// sent: the stored level 6 is shown as 7, and the amounts 1, 2 and 3 differ so that a mix-up of
// boosters would show.
constexpr const char* PERSISTENT =
    "ab_group='B' version='1.2' display_level='7' current_gold=40 current_hammer=1 current_swap=2 "
    "current_refresh=3";

class EventsTest : public AnalyticsFixture {
protected:
    // Launch() comes first because it makes the game master that the other lines fill.
    EventsTest() {
        Launch();
        master->SetABGroup("B");
        master->SetVersion("1.2");
        UserProfile& profile = master->GetUserProfile();
        profile.SetCurrentLevel(6);
        profile.SetInGameCurrency(40);
        for (int kind = 0; kind < 3; ++kind) profile.GetBoosterData(kind).amount = kind + 1;
    }

    /// A star stands for the persistent parameters.
    Lines TakeShort() {
        Lines lines = Take();
        // Replaces only an exact match, so an event with one persistent parameter missing, changed
        // or out of order keeps its full text and fails the comparison.
        for (std::string& line : lines) line = Replace(line, PERSISTENT, "*");
        return lines;
    }
};

TEST_F(EventsTest, ParametersHaveTheirNamesTypesAndOrder) {
    // The cases share one run and depend on their order: the interstitial makes ad_complete 1 and
    // the rewarded ad after it makes 2. Quotes mark text, so level=7 and level='7' are different
    // types. Logging a source leaves the profile alone: its balance is 40 + 500 = 540, while the
    // persistent gold stays at 40. The lambdas capture nothing, as they must turn into plain
    // function pointers.
    const std::pair<void (*)(), Lines> cases[] = {
        {LogLevelStart, {"level_start level=7 play_mode='MainGame' *"}},
        {[] { LogLevelFinish(7, "lose", "retry", 61, 2, 30); },
         {"level_end level='7' play_mode='MainGame' success='lose' reason='retry' duration='61' "
          "use_booster=2 ad_duration=30 *"}},
        {[] {
             // The level comes from the argument, 6, and not from the profile, which would give 7.
             // This is also the only case with REVIVE_ADS, which the check after the loop looks
             // for.
             LogEventContinueEndgame({FailReason::OutOfSlot, ContinueGameType::REVIVE_ADS, 6});
         },
         {"level_continue level=6 play_mode='MainGame' reason='OutOfSlot' continue_type='REVIVE_ADS' *"}},
        {[] { LogEventClickADS("rewarded", "revive"); },
         {"qdl_ad_click play_mode='MainGame' level_no='7' ad_format='rewarded' location='revive' "
          "misleading_type='' misleading_time=0.0 *"}},
        {[] { LogWatchInterstitial("win"); },
         {"ad_complete today='1' total_life_time='1'", "watch_interstitial level_no='7' location='win' *"}},
        {[] { LogEventRewardAdSuccess("hud"); },
         {"ad_complete today='2' total_life_time='2'",
          "reward_ads_success level_no='7' location='hud' today='1' total_life_time='1' *"}},
        {LogFunnelPurchaseNoAds, {"fn_iap_no_ads *"}},
        {[] { LogEventPurchaseIAPSuccess("pack", "EUR", 4.99, "t1"); },
         {"iap_purchase_success iap_item_id='pack' iso_currency_code='EUR' localized_price='4.99' "
          "transaction_id='t1' *"}},
        {[] { LogEventPurchaseIAPFailed("pack", ""); },
         {"iap_purchase_failed iap_item_id='pack' iap_fail_reason='Cancel Purchase' *"}},
        {[] { CCAnalytics::LogIAPRevenue(4.99, "EUR", "Pack"); },
         {"iap_sdk level='7' value='4.99' currency='EUR' product_id='Pack'"}},
        {[] { LogSourceItem("GOLD", 500, "Pack", "t1"); },
         {"source level_no='7' loop_level_no='0' item_id='GOLD' amount=500 transaction_id='t1' "
          "location='Pack' *",
          "resource_source level='7' name='GOLD' amount=500 balance=540 item='Pack' item_type='Gold' "
          "booster=''"}},
        {[] { LogSinkItem("BOOSTER_UNDO", 1, "hud", "t2"); },
         {"sink level_no='7' loop_level_no='0' item_id='BOOSTER_UNDO' amount=1 transaction_id='t2' "
          "location='hud' *",
          "resource_sink level='7' name='BOOSTER_UNDO' amount=1 balance=2 item='hud' item_type='Booster'"}},
        {[] { LogEventFinalLevel(3, true); },
         {"fn_finallevel3_finish level_no='3' *", "ftue_finallevel3_finish level_no='3' *"}},
    };
    for (const auto& [send, expected] : cases) {
        // TakeShort() also empties the list, so each case is compared with its own events alone,
        // including any extra one.
        send();
        EXPECT_EQ(TakeShort(), expected);
    }
    EXPECT_EQ(lastMatchTrackParam()->type, ContinueGameType::REVIVE_ADS);
}

// Level 20 is started twice but reported once, and level 21 lies beyond the funnel and sends
// nothing.
TEST_F(EventsTest, TheLevelFunnelSendsEachOfTwentyStepsOnce) {
    for (const int level : {20, 20, 21}) master->StartLevel(level);
    master->FinishLevel(20);
    EXPECT_THAT(TakeShort(), ElementsAre("fn_level20_start *", "fn_level20_finish *"));
}

TEST_F(EventsTest, ALevelEndFollowsItsMilestoneAndResetsTheStarts) {
    // Four losses and the win below make five ended levels, which is where the milestone is sent:
    // a lost level counts towards it too.
    for (int i = 0; i < 4; ++i) LogLevelFinish(7, "lose", "retry", 1, 0, 0);
    LogLevelStart();
    LogLevelStart();
    EXPECT_EQ(GetAccummulateCount("level_accummulated"), 3);
    // Drops the events so far, so that the next check sees only the fifth end.
    Take();
    LogLevelFinish(7, "win", "", 1, 0, 0);
    EXPECT_THAT(Take(), ElementsAre("complete_level_5", StartsWith("level_end ")));
    // The count stood at 3 after the two starts, and the end of the level has put it back to 1.
    EXPECT_EQ(GetAccummulateCount("level_accummulated", 0), 1);
}

// The event brings its own version, so the persistent '1.2' is left out instead of being sent a
// second time: display_level follows ab_group directly.
TEST_F(EventsTest, ABuildersParameterWinsOverAPersistentOne) {
    LogEventNullLevelData("old");
    EXPECT_THAT(
        Take(),
        ElementsAre(StartsWith("levelData_null level_no='7' version='old' ab_group='B' display_level")));
}

// Without a transaction the id is built from the user id and returned, and the event carries the
// same id, so a caller can pass it on to related events.
TEST_F(EventsTest, ASourceWithoutATransactionGetsAnIdOfItsOwn) {
    master->SetUserId("me");
    const std::string id = LogSourceItem("GOLD", 1, "gift");
    EXPECT_THAT(id, StartsWith("me_1780315200."));
    EXPECT_THAT(Take().at(0), HasSubstr("transaction_id='" + id + "'"));
}

TEST_F(EventsTest, AnUnknownCurrencyIsLoggedAndDropped) {
    CCAnalytics::LogResourceSource("GEMS", 1, "gift");
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(log.Count("Invalid resource currency: GEMS"), 1);
}

// The event is sent from OnDestroy() while Quit() is taking the run apart, so the services that
// logging needs must still answer at that point.
TEST_F(EventsTest, APopupMayReportWhileTheApplicationQuits) {
    struct Popup : Component {
        void OnDestroy() override { LogEventContinueEndgame({}); }
    };
    Make<Popup>();
    Quit();
    EXPECT_THAT(EventNames(), ElementsAre("level_continue"));
}

}  // namespace
