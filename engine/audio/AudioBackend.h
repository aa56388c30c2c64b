#pragma once
// Where the mixer's decisions go: a sound device, or a recording that tests read. The mixer
// owns channels, voices and their clocks; a backend only follows its calls.

#include <string>
#include <string_view>

namespace engine {

class AudioClip;

enum class AudioStopReason {
    Stopped,  // the source stopped it (or was disabled or destroyed)
    Ended,    // a clip that does not loop reached its end
    Stolen,   // a new sound took its channel
};

struct AudioVoiceStart {
    int channel = 0;
    const AudioClip* clip = nullptr;
    std::string_view sourceName;  // the object of the source, for the length of the call
    float volume = 1.0f;     // the source's volume times the listener's
    float pitch = 1.0f;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    virtual void SetChannelCount(int count) = 0;
    virtual void Play(const AudioVoiceStart& voice) = 0;
    // A sound that found no channel: nothing plays.
    virtual void Dropped(const AudioVoiceStart& voice) {}
    virtual void Stop(int channel, AudioStopReason reason) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void SetPitch(int channel, float pitch) {}
    // Every channel silenced and forgotten (an engine reset).
    virtual void StopAll() = 0;
    // The device closes; the backend does nothing after.
    virtual void Close() {}
};

}  // namespace engine
