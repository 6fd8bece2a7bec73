#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/runtime.h"

/// A sound that is playing or paused. It is destroyed when it ends or is stopped.
class SoundController : public Tracked {
public:
    void Pause() { _voice.paused = true; }
    void Play() { _voice.paused = false; }
    void Stop() { Invalidate(); }
    bool IsPlaying() const { return IsAlive() && !_voice.paused; }

    float volume = 1;
    float pitch = 1;

private:
    friend class SoundManager;

    std::string _name;
    std::string _group;
    /// Where the clip is in the asset pack, for one that has not arrived yet.
    std::string _blob;
    AudioOutput::Voice _voice;
    int _id = 0;
    double _secondsLeft = 0;
};

/// Plays the sounds of the asset pack by database and name. Each database plays into the mixer group whose
/// level is the parameter of its name followed by "Volume"; the sounds of "Music" loop. All is silent while
/// the game is paused. Where the sounds are still on their way, as in a browser, a sound effect is left out
/// and music starts once they are there.
class SoundManager {
public:
    static constexpr float SILENCE_DB = -80;

    SoundManager();
    ~SoundManager();
    static SoundManager& Current() { return PerRun<SoundManager>(); }

    /// Null when the database lacks the sound.
    SoundController* Play(std::string_view database, std::string_view name);

    /// In decibels; 0 until it is set.
    float MixerLevel(std::string_view parameter) const;
    void SetMixerLevel(std::string_view parameter, float decibels) {
        _levels[std::string(parameter)] = decibels;
    }

private:
    void Advance(double seconds);

    AudioOutput* _output = TryUse<AudioOutput>();
    std::vector<std::unique_ptr<SoundController>> _sounds;
    std::map<std::string, float, std::less<>> _levels;
    int _lastId = 0;
    Subscription _tick;
    Subscription _pause;
};
