/*
 * Exercises the choice of a quality level from the screen density, its effect on the screen, and
 * the drop to a lower level when the frame rate is poor. Most tests feed the options a short JSON
 * text and then read back the level and the screen's settings. The last one runs a whole game to
 * see the level saved.
 */
#include <tuple>
#include <vector>

#include "engine/core/screen.h"
#include "game/screens/quality/fps_display.h"
#include "game/screens/quality/game_quality_options.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

using Quality = GameQualityOptions::GameQualityLevel;

class QualityTest : public EngineTest {
protected:
    QualityTest() {
        options.localGameOptions =
            R"({"qualityConfigs": [{"targetDPI": 240, "maxFBS": 30, "isVsyncOff": true},
            {"targetDPI": 320}, {"targetDPI": 400}, {"targetDPI": 480}, {"targetDPI": 560}, {"targetDPI": 640}]})";
        options.fpsDisplay = Make<FPSDisplay>();
    }
    static void SetDensity(float dpi) {
        Screen::Current().Configure({540, 1170}, {{0, 0}, {540, 1170}}, dpi);
    }

    GameQualityOptions& options = Make<GameQualityOptions>();
};

TEST_F(QualityTest, TheDensityChoosesTheLevelWhichCapsTheResolution) {
    // The scale is the level's target density over the screen's, and at most 1: 560 / 700 gives
    // 0.8, and 320 / 320.9 gives 0.997.
    const std::tuple<float, Quality, float> cases[] = {
        {200, Quality::Low, 1},          {320.9f, Quality::Mid, 0.997f}, {330, Quality::High, 1},
        {700, Quality::UltraHigh, 0.8f}, {100, Quality::Low, 1},         {460, Quality::UltraHigh, 1}};
    for (const auto& [dpi, level, scale] : cases) {
        SetDensity(dpi);
        int done = 0;
        options.DetectGameOptions([&] { ++done; });
        EXPECT_EQ(options.CurrentQualityLevel(), level) << dpi;
        EXPECT_NEAR(Screen::Current().renderScale, scale, 1e-3) << dpi;
        EXPECT_EQ(done, 1);
    }
}

TEST_F(QualityTest, OnlyAChangeIsAnnouncedAndALevelOutOfRangeIsTheNearest) {
    std::vector<int> announced;
    options.Listen(options.qualityChangedEvent, [&](int level) { announced.push_back(level); });
    options.LoadGameQualityJson();
    // 99 becomes 5 and is announced, the 5 after it changes nothing, -1 becomes 0 and is
    // announced, and the last 0 is again no change.
    for (const int level : {99, 5, -1, 0}) options.SetQuality(static_cast<Quality>(level));
    EXPECT_THAT(announced, testing::ElementsAre(5, 0));
    EXPECT_EQ(Screen::Current().targetFrameRate, 30);
    EXPECT_FALSE(Screen::Current().verticalSync);
}

TEST_F(QualityTest, ADownscaleIsTakenOnceAndNeverBelowTheLowestLevel) {
    options.LoadGameQualityJson();
    options.SetQuality(Quality::UltraHigh);
    // The limit is 50 frames a second: 50 itself passes, and 49.9 costs one level. A reading of 0
    // counts as no measurement. With the flag set the drop goes straight to Low, where nothing
    // lower is left.
    const std::tuple<float, bool, Quality> steps[] = {{50, false, Quality::UltraHigh},
                                                      {49.9f, false, Quality::VeryHigh},
                                                      {0, false, Quality::VeryHigh},
                                                      {10, true, Quality::Low},
                                                      {10, false, Quality::Low}};
    for (const auto& [fps, toLowest, level] : steps) {
        // Taken before the call, because ApplyDownScaleQuality must return true just when the
        // level changes.
        const bool changes = options.CurrentQualityLevel() != level;
        options.CheckDownScale(fps);
        EXPECT_EQ(options.ApplyDownScaleQuality(toLowest), changes);
        EXPECT_EQ(options.CurrentQualityLevel(), level);
    }
}

TEST_F(QualityTest, TheMeterJudgesFiveSecondsAndThenStops) {
    options.LoadGameQualityJson();
    options.SetQuality(Quality::High);
    for (const int fps : {60, 40}) {
        options.StartTestingFPS(true);
        // Six seconds of frames go past the five that are judged. During the first four no verdict
        // may be there yet, and afterwards 40 is below the limit of 50 and 60 is not.
        for (int frame = 0; frame < 6 * fps; ++frame) {
            if (frame < 4 * fps) EXPECT_FALSE(options.ApplyDownScaleQuality(false));
            runtime->Frame(1.0 / fps);
        }
        EXPECT_NEAR(options.fpsDisplay->CurrentFPS(), fps, 0.01);
        EXPECT_EQ(options.ApplyDownScaleQuality(false), fps == 40);
        options.StartTestingFPS(false);
        EXPECT_FALSE(options.fpsDisplay->canCountFBS);
    }
}

TEST_F(QualityTest, UnreadableOptionsLeaveTheDefaults) {
    for (const char* text :
         {"", "{}", R"({"qualityConfigs": [{"maxFBS": "many"}]})", R"({"qualityConfigs": []})"}) {
        options.localGameOptions = text;
        options.DetectGameOptions(nullptr);
        // Cleared because detection may log the same error, and the count below is for the one
        // call to GetCurrentQualityConfig.
        log.lines.clear();
        EXPECT_EQ(options.GetCurrentQualityConfig().minFPSDrop, 50) << text;
        EXPECT_EQ(log.Count("error in GameQualityOptions.GetCurrentQualityConfig"), 1) << text;
        EXPECT_EQ(Screen::Current().renderScale, 1);
    }
}

using SavedQualityTest = GameTest;

TEST_F(SavedQualityTest, AChangedLevelIsRestoredAtTheNextStart) {
    LaunchAt(3);
    ASSERT_NE(GameQualityOptions::Instance()->CurrentQualityLevel(), Quality::None);
    // Set after the start has chosen a level of its own, so the next start must prefer the saved
    // level.
    GameQualityOptions::Instance()->SetQuality(Quality::VeryUltraHigh);
    Restart();
    Settle();
    EXPECT_EQ(GameQualityOptions::Instance()->CurrentQualityLevel(), Quality::VeryUltraHigh);
    EXPECT_EQ(log.Count("error in GameQualityOptions"), 0);
}

}  // namespace
