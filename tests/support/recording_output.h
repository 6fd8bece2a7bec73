#pragma once

#include <map>

#include "engine/audio/audio_output.h"

/// A sound device that shows what it is playing. It must outlive the run that it is provided to.
struct RecordingOutput : AudioOutput {
    void Play(int id, const Voice& voice) override { voices[id] = voice; }
    void Stop(int id) override { voices.erase(id); }
    /// The voice that started last.
    const Voice& Latest() const { return voices.at(voices.empty() ? 0 : voices.rbegin()->first); }

    std::map<int, Voice> voices;
};
