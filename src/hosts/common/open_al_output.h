#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_output.h"

/// Plays through OpenAL's default device.
class OpenAlOutput : public AudioOutput {
public:
    /// Null, with a log line, when there is no sound device.
    static std::unique_ptr<OpenAlOutput> Open();
    ~OpenAlOutput() override;

    void Play(int id, const Voice& voice) override;
    void Stop(int id) override;

private:
    struct Source {
        /// 0 when the device had none left.
        unsigned name = 0;
        Voice voice{.gain = -1, .paused = true};
    };

    unsigned BufferOf(std::string_view clip);

    /// By where the clip lies in the asset pack.
    std::map<const char*, unsigned> _buffers;
    std::map<int, Source> _sources;
};
