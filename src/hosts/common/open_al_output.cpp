/*
 * Turns numbered voices into OpenAL sources and decoded clips into buffers that sources share.
 * Play makes a source when it first meets an id and afterwards sends only what has changed, while
 * Stop frees it. The calls act on the current context, so Open has to come first.
 */
#include "hosts/common/open_al_output.h"

#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/adpcm.h"
#include "engine/core/log.h"

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        Log::Warning("There is no sound device; the game plays silently");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<OpenAlOutput>();
}

OpenAlOutput::~OpenAlOutput() {
    while (!_sources.empty()) OpenAlOutput::Stop(_sources.begin()->first);
    // The sources went first, since OpenAL refuses to delete a buffer that a source still uses.
    for (const auto& buffer : _buffers) alDeleteBuffers(1, &buffer.second);
    // The object holds neither handle, so both are looked up before the context is let go.
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void OpenAlOutput::Play(int id, const Voice& voice) {
    const auto [entry, isNew] = _sources.try_emplace(id);
    Source& source = entry->second;
    if (isNew) alGenSources(1, &source.name);
    // A source that could not be made keeps its entry with name 0, so later calls for this id end
    // here until Stop removes it.
    if (source.name == 0) return;
    if (isNew) {
        alSourcei(source.name, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
        alSourcei(source.name, AL_LOOPING, voice.loops);
    }
    // A new entry holds gain -1 and counts as paused, so a first voice with gain 0.5 that is not
    // paused sets its gain and starts playing.
    if (voice.gain != source.voice.gain) alSourcef(source.name, AL_GAIN, voice.gain);
    if (voice.pitch != source.voice.pitch) alSourcef(source.name, AL_PITCH, voice.pitch);
    if (voice.paused != source.voice.paused) {
        ALint state = 0;
        alGetSourcei(source.name, AL_SOURCE_STATE, &state);
        // Playing a source that has reached its end would start it again.
        if (state != AL_STOPPED) (voice.paused ? alSourcePause : alSourcePlay)(source.name);
    }
    source.voice = voice;
}

void OpenAlOutput::Stop(int id) {
    const auto source = _sources.extract(id);
    if (!source || source.mapped().name == 0) return;
    alSourceStop(source.mapped().name);
    alDeleteSources(1, &source.mapped().name);
}

unsigned OpenAlOutput::BufferOf(std::string_view clip) {
    unsigned& buffer = _buffers[clip.data()];
    if (buffer == 0) {
        const std::vector<int16_t> samples = Adpcm::Decode(clip);
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), Adpcm::SAMPLE_RATE);
    }
    return buffer;
}
