/*
 * Exercises music, effects, volume settings and haptics against a recording output and a recording
 * device. Each test begins with the background music requested and one round of frames run, so the
 * output usually holds a voice before the test acts. Settings go through Preferences and outlast
 * Relaunch, which quits, restarts and sets the scene up again. Fades are checked by waiting part
 * of their length and reading the latest gain.
 */
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "game/framework/sound/sound_helper.h"
#include "support/engine_test.h"
#include "support/recording_output.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class SoundTest : public EngineTest {
protected:
    SoundTest() { Begin(); }
    // Runs while output still exists: as a member of this class it is destroyed before the
    // EngineTest part.
    ~SoundTest() override { Kill(); }

    void Begin() {
        // Has to be repeated after each Restart, and before SoundHelper is made, so that the music
        // goes to the recording output.
        runtime->Provide<AudioOutput>(output);
        Make<HapticManager>();
        Make<SoundHelper>().backgroundMusic = "theme";
        Frames();
    }
    void Relaunch() {
        Quit();
        Restart();
        Begin();
    }
    static SoundHelper& Sounds() { return SoundHelper::Instance(); }
    static SoundSettings& Settings() { return Sounds().Settings(); }

    RecordingOutput output;
};

TEST_F(SoundTest, SoundStartsOnAndVibrationOffAndTheSwitchesOutlastTheRun) {
    EXPECT_TRUE(Settings().IsMusicOn() && Settings().IsSfxOn());
    EXPECT_FALSE(Settings().IsVibrateOn() || Settings().IsNotificationOn());
    Settings().ToggleMusic();
    Settings().ToggleVibrate();
    Relaunch();
    // Begin has already run frames by now, so a late reading of the stored switch would be heard
    // as a burst of music.
    EXPECT_EQ(output.Latest().gain, 0) << "not a frame of music";
    EXPECT_FALSE(Settings().IsMusicOn());
    EXPECT_TRUE(Settings().IsSfxOn() && Settings().IsVibrateOn());
    Wait(3000);
    Settings().ToggleMusic();
    Frames();
    EXPECT_EQ(output.Latest().gain, 1);
}

TEST_F(SoundTest, AStoredSliderSetsTheMixerAndBelowATenthReadsAsOff) {
    // The slider is held to 0..1 and mapped as -80 + 80 * slider decibels: 0.05 gives -76, 7
    // counts as 1 and gives 0, and -1 counts as 0 and gives -80. From 0.1 upwards it reads as on.
    const std::tuple<float, float, bool> cases[] = {
        {0.05f, -76, false}, {0.1f, -72, true}, {7, 0, true}, {-1, -80, false}};
    for (const auto& [slider, decibels, on] : cases) {
        Settings().UpdateSfxVolume(slider);
        EXPECT_NEAR(SoundManager::Current().MixerLevel("SfxVolume"), decibels, 1e-3);
        EXPECT_EQ(Settings().IsSfxOn(), on) << slider;
    }
}

TEST_F(SoundTest, SwitchingBackOnGivesFullVolumeOrTheStoredOne) {
    Settings().UpdateMusicVolume(0.5f);
    Settings().ToggleMusic();
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(Preferences::GetFloat("MusicVolume", -1), 0);
    // This way back restores the 0.5 from before the switch-off, whereas the plain toggle below
    // goes to full volume and stores 1.
    Settings().ToggleMusicWithCurrentValue();
    EXPECT_EQ(Settings().GetMusicMixer(), 0.5f);
    Settings().ToggleMusic();
    Settings().ToggleMusic();
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 1);
}

TEST_F(SoundTest, ThePitchIsCappedAndAnUnknownSoundCostsALine) {
    EXPECT_EQ(Sounds().PlaySfx("Win", 3)->pitch, 2);
    EXPECT_EQ(Sounds().PlaySfx("lose", 0.5f)->pitch, 0.5f);
    // An unknown name gives an empty result, so callers must test it before they use it.
    EXPECT_FALSE(Sounds().PlaySfx("Fanfare", 1, "Sfx", 1, 1));
    EXPECT_EQ(log.Count("Fanfare"), 1);
}

TEST_F(SoundTest, AQueuedEffectIsAskedForOnceAtTheEndOfTheFrame) {
    // Four requests hold two different names. Each is tried once at the end of the frame: one log
    // line for "Fanfare", and one voice for "Win" beside the background music's.
    for (const char* name : {"Win", "Fanfare", "Fanfare", "Win"}) Sounds().PlaySingleSFX(name);
    EXPECT_EQ(log.Count("Fanfare"), 0);
    Frames(3);
    EXPECT_EQ(log.Count("Fanfare"), 1);
    EXPECT_EQ(output.voices.size(), 2u);
}

TEST_F(SoundTest, MusicFadesInPausesAtItsOldVolumeAndFadesOutForGood) {
    const SoundHelper::Sound music = Sounds().PlayMusic("theme", "Music", 1);
    Wait(500);
    // Halfway through a fade of one second the gain is about 0.5; the tolerance allows for the
    // length of a frame.
    EXPECT_NEAR(output.Latest().gain, 0.5f, 0.03f);
    Wait(600);
    Sounds().PauseMusic(music, 1);
    Wait(750);
    EXPECT_NEAR(output.Latest().gain, 0.25f, 0.03f);
    Wait(400);
    EXPECT_TRUE(output.Latest().paused);
    // The fade lowers only the output's gain. The sound's own volume stays at 1, so that Play can
    // resume at full strength.
    EXPECT_EQ(music->volume, 1);

    music->Play();
    Sounds().StopMusic(music, 0.5f);
    Wait(600);
    // The handle empties once the fade-out is over, and the two calls below must put up with that.
    EXPECT_FALSE(music);
    Sounds().StopMusic(music, 0.5f);
    Sounds().PauseMusic(music, 0.5f);
    Frames(2);
    EXPECT_EQ(output.voices.size(), 1u);
}

TEST_F(SoundTest, HapticsReachTheDeviceOnlyWhileSwitchedOn) {
    // The first round runs with vibration off, as it is by default, and must add nothing. The
    // toggle at its end lets the second round through, and the final pair comes from the custom
    // call.
    for (int round = 0; round < 2; ++round) {
        for (int type = 0; type <= static_cast<int>(HapticType::Error); ++type)
            Make<HapticPlayer>().PlayHaptic(static_cast<HapticType>(type));
        Sounds().TriggerCustomHaptic(0, 0, 33, 44);
        Settings().ToggleVibrate();
    }
    EXPECT_THAT(device.vibrations,
                ElementsAre(Pair(10, 10), Pair(10, 50), Pair(10, 100), Pair(50, 120), Pair(33, 44)));
    EXPECT_TRUE(nlohmann::json::accept(HapticManager::Instance()->ButtonJSON()));
}

}  // namespace
