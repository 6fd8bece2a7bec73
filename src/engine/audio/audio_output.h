#pragma once

#include <string_view>

/// The host's sound device. A run without one plays silently.
class AudioOutput {
public:
    struct Voice {
        /// A blob of the asset pack, in Adpcm.
        std::string_view clip;
        float gain = 1;
        float pitch = 1;
        bool loops = false;
        bool paused = false;
    };

    virtual ~AudioOutput() = default;

    /// Starts the voice of that id if it is new, and otherwise updates it.
    virtual void Play(int id, const Voice& voice) = 0;
    virtual void Stop(int id) = 0;
};
