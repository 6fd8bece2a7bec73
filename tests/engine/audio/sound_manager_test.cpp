/*
 * Plays sounds through the current SoundManager and reads the result from a recording output,
 * which stands in for the audio device. Calls such as Play, SetMixerLevel and Stop are followed by
 * at least a frame before the voices are checked. Each test gets the output from the fixture, and
 * one that restarts the runtime has to provide it again.
 */
#include "engine/audio/sound_manager.h"

#include "engine/audio/adpcm.h"
#include "engine/render/asset_pack.h"
#include "support/engine_test.h"
#include "support/recording_output.h"

namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { runtime->Provide<AudioOutput>(output); }
    // Members of this class are destroyed before its base, so Kill() is called here, while the
    // output still exists.
    ~SoundManagerTest() override { Kill(); }
    static SoundManager& Sounds() { return SoundManager::Current(); }

    RecordingOutput output;
};

TEST_F(SoundManagerTest, AnEffectEndsAfterItsLengthAtItsPitchWhileMusicLoops) {
    EXPECT_EQ(Sounds().Play("Music", "Win"), nullptr);
    const Handle<SoundController> music = Sounds().Play("Music", "theme");
    const Handle<SoundController> effect = Sounds().Play("Sfx", "Win");
    effect->pitch = 0.5f;
    Frames();
    const auto milliseconds =
        static_cast<int64_t>(Adpcm::Decode(output.Latest().clip).size()) * 1000 / Adpcm::SAMPLE_RATE;
    // At half pitch the effect lasts twice its decoded length. It must still live at that point
    // and be gone 300 ms later.
    Wait(2 * milliseconds);
    EXPECT_TRUE(effect);
    Wait(300);
    EXPECT_FALSE(effect);
    Wait(100'000);
    EXPECT_EQ(output.voices.size(), 1u);
    EXPECT_TRUE(output.Latest().loops);
    music->Stop();
    Frames();
    EXPECT_TRUE(output.voices.empty());
}

TEST_F(SoundManagerTest, CopiesThatStartTogetherAreOneVoice) {
    for (int frame = 0; frame < 2; ++frame) {
        // Five copies within one frame make one voice, but the next frame's five make another, so
        // two remain.
        for (int copy = 0; copy < 5; ++copy) Sounds().Play("Sfx", "Win");
        Frames();
    }
    EXPECT_EQ(output.voices.size(), 2u);
}

TEST_F(SoundManagerTest, TheGainIsTheVolumeThroughTheSoundsOwnMixerGroup) {
    Sounds().Play("Sfx", "Win")->volume = 0.5f;
    Sounds().SetMixerLevel("MusicVolume", -40);
    Sounds().SetMixerLevel("SfxVolume", -20);
    Frames();
    // A level of -20 dB is a factor of 0.1, and 0.5 * 0.1 = 0.05. The music level would make it
    // smaller still if it applied to effects.
    EXPECT_FLOAT_EQ(output.Latest().gain, 0.05f);
    Sounds().SetMixerLevel("SfxVolume", SoundManager::SILENCE_DB);
    Frames();
    EXPECT_EQ(output.Latest().gain, 0);
}

TEST_F(SoundManagerTest, TheBackgroundSilencesAllAndComingBackResumesOnlyWhatWasPlaying) {
    Sounds().Play("Sfx", "Win")->Pause();
    Sounds().Play("Music", "theme");
    Frames();
    runtime->Pause();
    EXPECT_TRUE(output.Latest().paused);
    runtime->Resume();
    Wait(10'000);
    EXPECT_FALSE(output.Latest().paused);
    // The first voice is the effect that was paused by hand; resuming the runtime must not start
    // it.
    EXPECT_TRUE(output.voices.begin()->second.paused);
    Quit();
    EXPECT_TRUE(output.voices.empty());
}

TEST_F(SoundManagerTest, BeforeTheSoundsHaveComeEffectsAreLeftOutAndMusicWaitsForThem) {
    data.files[AssetPack::LATER_FILE_NAME] = std::nullopt;
    Restart();
    runtime->Provide<AudioOutput>(output);
    const Handle<SoundController> music = Sounds().Play("Music", "theme");
    // Play still gives a handle here, although the effect will not be heard.
    ASSERT_TRUE(Sounds().Play("Sfx", "Win"));
    Wait(500);
    EXPECT_TRUE(output.voices.empty());

    data.files.clear();
    AssetPack::Current().ReadLater();
    Wait(3000);
    // The one voice is the music; the effect asked for earlier is not made up for.
    ASSERT_EQ(output.voices.size(), 1u);
    EXPECT_TRUE(output.Latest().loops);
    EXPECT_FALSE(output.Latest().clip.empty());
    EXPECT_TRUE(music);
}

TEST_F(SoundManagerTest, DamagedSoundsLeaveTheFirstFileAndAreMissing) {
    // The three cases are an empty file, an index that promises more bytes than follow it, and
    // text that is no JSON.
    for (const char* damaged : {"", "{\"blobs\": {\"sounds/Sfx/Win\": [0, 100]}}\nshort", "not json"}) {
        data.files[AssetPack::LATER_FILE_NAME] = damaged;
        Restart();
        EXPECT_TRUE(AssetPack::Current().IsLoaded()) << damaged;
        EXPECT_FALSE(AssetPack::Current().Blob("shaders/quad.vert").empty()) << damaged;
        EXPECT_EQ(Sounds().Play("Sfx", "Win"), nullptr) << damaged;
    }
}

}  // namespace
