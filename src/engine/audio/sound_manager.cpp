/*
 * Keeps the list of current sounds and brings the output device in line with it. Play only records
 * a sound; Advance, run at the end of each frame, counts down its time, drops it once it has ended
 * or been stopped, and otherwise sends its present gain, pitch and pause state under its id.
 * Without a device the sounds are still timed, so they end as usual.
 */
#include "engine/audio/sound_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/adpcm.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/asset_pack.h"

// A change of pause is passed on at once, with no time counted.
SoundManager::SoundManager()
    : _tick(Runtime::Current().On(FramePhase::EndOfFrame).Subscribe([this] {
          Advance(Time::UnscaledDelta());
      })),
      _pause(Runtime::Current().onPause.Subscribe([this](bool) { Advance(0); })) {}

SoundManager::~SoundManager() {
    for (const auto& sound : _sounds) {
        if (_output) _output->Stop(sound->_id);
    }
}

SoundController* SoundManager::Play(std::string_view database, std::string_view name) {
    AssetPack& pack = AssetPack::Current();
    std::string blob = fmt::format("sounds/{}/{}", database, name);
    const std::string_view clip = pack.Blob(blob);
    if (clip.empty() && pack.HasLater()) return nullptr;
    // Copies that start together would only add up to one loud sound.
    const double seconds = 2.0 * static_cast<double>(clip.size()) / Adpcm::SAMPLE_RATE;
    // The time left equals the full length only until the sound is first advanced, so a repeat in
    // that span shares the existing controller.
    for (const auto& sound : _sounds) {
        if (sound->IsPlaying() && sound->_name == name && sound->_secondsLeft == seconds) return sound.get();
    }
    SoundController& sound = *_sounds.emplace_back(std::make_unique<SoundController>());
    sound._name = name;
    sound._group = fmt::format("{}Volume", database);
    sound._blob = std::move(blob);
    sound._voice = {.clip = clip, .loops = database == "Music"};
    sound._id = ++_lastId;
    sound._secondsLeft = seconds;
    return &sound;
}

float SoundManager::MixerLevel(std::string_view parameter) const {
    const auto level = _levels.find(parameter);
    return level == _levels.end() ? 0 : level->second;
}

void SoundManager::Advance(double seconds) {
    // The device starts a little after we do, and must not be cut short.
    constexpr double LATENCY = 0.1;
    // The predicate also does the work for each sound that stays.
    std::erase_if(_sounds, [&](const std::unique_ptr<SoundController>& sound) {
        // At pitch 2 a clip uses up its time twice as fast; a paused one stands still.
        if (sound->IsPlaying()) sound->_secondsLeft -= seconds * sound->pitch;
        // Looping sounds run below zero too, but end only through Stop.
        const bool over = !sound->IsAlive() || (!sound->_voice.loops && sound->_secondsLeft < -LATENCY);
        if (_output && over) _output->Stop(sound->_id);
        if (!_output || over) return over;
        // A clip that was not there yet is looked up again each time until it is.
        if (sound->_voice.clip.empty()) sound->_voice.clip = AssetPack::Current().Blob(sound->_blob);
        if (sound->_voice.clip.empty()) return false;
        AudioOutput::Voice voice = sound->_voice;
        const float level = MixerLevel(sound->_group);
        // Decibels to a factor: -20 gives 0.1 and 0 gives 1, while SILENCE_DB or less is fully
        // mute.
        voice.gain = level <= SILENCE_DB ? 0 : Clamp01(sound->volume) * std::pow(10.0f, level / 20);
        voice.pitch = sound->pitch;
        // Set on a copy, so a sound paused by itself stays paused when the run resumes.
        voice.paused |= Runtime::Current().IsPaused();
        _output->Play(sound->_id, voice);
        return false;
    });
}
