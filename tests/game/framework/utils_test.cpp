/*
 * Covers the small helpers: number and time texts, Base64, randomness, tweens and the object pool.
 * Most tests are tables of inputs and expected results placed right at the limits where the result
 * changes. The tween and pool tests instead follow one object through a sequence of calls, where
 * each step depends on the state the last one left.
 */
#include <set>

#include "game/framework/utils/common_utils.h"
#include "game/framework/utils/randomness.h"
#include "game/framework/utils/scene_object_pool.h"
#include "game/framework/utils/tween.h"
#include "support/engine_test.h"

namespace {

using namespace Quendal::GameFramework;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, NumbersReadBackExactlyAndNothingElseReads) {
    // The second argument of TryGetDouble is the fallback, so a result of 5 would mean that the
    // text could not be read back.
    for (const double value : {0.0, -0.1, 1780315200.1234567, 1e21}) {
        EXPECT_EQ(CommonUtils::TryGetDouble(CommonUtils::ConverDoubleToString(value), 5), value);
    }
    // The whole text must be one finite number with a decimal point: "1 2" has a rest, and "1e999"
    // overflows a double.
    for (const char* text : {"", " ", "abc", "1,5", "1 2", "nan", "inf", "1e999"}) {
        EXPECT_EQ(CommonUtils::TryGetDouble(text, 5), 5) << text;
    }
    // A part that can't be read becomes 0 and the others survive, but with fewer than three parts
    // the whole vector is zero.
    EXPECT_EQ(ExtensionHelper::ConvertStringToVec3("1.5_x_-3"), Vec3(1.5f, 0, -3));
    EXPECT_EQ(ExtensionHelper::ConvertStringToVec3("1_2"), Vec3(0));
}

TEST_F(UtilsTest, TimesAndMoneyChangeUnitAtTheirThresholds) {
    using namespace CommonUtils;
    // Parts are cut off, never rounded: 90 seconds is "1m" and 12,345,678 is "12M". GetTimerString
    // shows two units and skips empty ones, so 86430 is "1d 30s". GetTimerOneLetterString has no
    // days, so 90000 seconds, which is 25 hours, reads "1h".
    const std::pair<std::string, const char*> cases[] = {
        {GetTimerString(-4), "00:00"},          {GetTimerString(3599), "59:59"},
        {GetTimerString(3725), "1h 2m"},        {GetTimerString(86430), "1d 30s"},
        {GetTimerString(86460), "1d 1m"},       {GetTimerString(90000), "1d 1h"},
        {GetTimerOneLetterString(45), "45"},    {GetTimerOneLetterString(150), "02m"},
        {GetTimerOneLetterString(90000), "1h"}, {FormatTimeWithOneLetter(0), "0s"},
        {FormatTimeWithOneLetter(90), "1m"},    {FormatTimeWithOneLetter(40'000'000), "1y"},
        {ConvertMoney(9999), "9999"},           {ConvertMoney(10'000), "10K"},
        {ConvertMoney(12'345'678), "12M"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(UtilsTest, Base64PadsAndRefusesWhatIsNotBase64) {
    // The last three bytes of the long case produce '/' and '+', the two symbols beyond letters
    // and digits, and also show that bytes needn't be valid UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xC3\xBF\xFE", "Zm9vw7/+"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(CommonUtils::EncodeBase64(plain), encoded);
        EXPECT_EQ(CommonUtils::DecodeBase64(encoded), plain);
    }
    // In turn: missing padding, too much padding, padding in the middle, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Z=g=", "Zg!="})
        EXPECT_EQ(CommonUtils::DecodeBase64(text), std::nullopt) << text;
}

TEST_F(UtilsTest, DiceAndShufflesReachEveryOutcome) {
    std::set<int> rolls;
    std::set<std::string> orders;
    Random random(1);
    for (int i = 0; i < 200; ++i) {
        // The lower bound is excluded and the upper one included, so (10, 13) gives 11, 12 or 13.
        rolls.insert(Randomness::GetRandomInt(10, 13));
        std::string order = "abc";
        ExtensionHelper::Shuffle(random, order);
        orders.insert(order);
    }
    EXPECT_THAT(rolls, testing::ElementsAre(11, 12, 13));
    // Three letters have 3! = 6 orders; with 200 shuffles, missing one of them by chance is
    // practically impossible.
    EXPECT_EQ(orders.size(), 6);
    EXPECT_EQ(Randomness::RollDice(0), 0);
}

TEST_F(UtilsTest, ATweenEndsOnItsDestinationAndMayBeStartedAgainFromItsEnd) {
    Vector3Tween tween;
    std::vector<float> seen;
    const auto linear = [](float t) { return t; };
    tween.SetDestination({8, 0, 0});
    tween.SetUpdateAction([&](Vec3 at) { seen.push_back(at.x); });
    // The end callback starts the tween again from inside itself, so Update must not clear or
    // overwrite the new run after calling it.
    tween.Init(1, linear, [&] { tween.Init(0, linear, [&] { seen.push_back(-1); }); });
    for (int i = 0; i < 5; ++i) tween.Update(0.75f);
    // Steps of 0.75 give 6, then 8, as the overshoot to 1.5 is held at the end. The zero-length
    // second run reports 8 once more and ends with -1; the last two updates do nothing.
    EXPECT_THAT(seen, testing::ElementsAre(6, 8, 8, -1));
}

TEST_F(UtilsTest, APoolReusesItsOldestCopyGrowsAndShrinks) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObjectPool pool({"Coin", [](SceneObject&) {}}, 2, &parent);
    SceneObject* first = pool.Get();
    SceneObject* second = pool.Get();
    // The pool was built with two copies, so this third request makes it grow.
    SceneObject* third = pool.Get();
    EXPECT_THAT(parent.Children(), testing::ElementsAre(first, second, third));
    // Copies are handed out inactive; switching them on is up to the caller. GetActive
    // nevertheless counts them as taken, in the order they were requested.
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(pool.GetActive(2), third);
    EXPECT_EQ(pool.GetActive(3), nullptr);

    pool.Deactive(*third);
    // Giving a copy back twice must count once, or the pool could later hand it to two callers.
    pool.Deactive(*third);
    pool.DeactiveAll();
    // Shrinks the pool to its initial two copies; the surplus one is gone after the next frames.
    pool.CleanUp();
    Frames();
    EXPECT_THAT(parent.Children(), testing::ElementsAre(first, second));

    // A copy may be destroyed behind the pool's back, so Get has to pass over it and give the next
    // living one.
    first->DestroyImmediate();
    EXPECT_EQ(pool.Get(), second);
    // Unlike CleanUp, this also removes copies in use and leaves the pool unable to make more.
    pool.ForceClearAll();
    Frames();
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_EQ(pool.Get(), nullptr);
}

}  // namespace
