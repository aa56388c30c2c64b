#pragma once
// The sound device through SDL2_mixer. Open tries the configured driver, then the "dummy"
// driver, so a machine without a sound card still runs; once closed it does nothing.
// Pitch is made by resampling a clip per pitch (to 1/100), cached; a pitch change while a
// sound plays is heard from its next play.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False (logged) when no driver opens a device.
    bool Open(int channels);
    bool isOpen() const { return open; }
    // The SDL driver in use ("dummy" after a fallback), empty when closed.
    const std::string& driver() const { return driverName; }
    int deviceFrequency() const { return frequency; }
    int deviceChannels() const { return outputChannels; }
    // Sounds the device started since it opened; the count is logged when it closes.
    int playedCount() const { return played; }

    std::string_view name() const override { return "sdl"; }
    void SetChannelCount(int count) override;
    void Play(const AudioVoiceStart& voice) override;
    void Stop(int channel, AudioStopReason reason) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    void StopAll() override;
    void Close() override;

private:
    struct Converted {
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    using ChunkKey = std::pair<uint64_t, int>;  // clip id, pitch in hundredths

    bool TryOpen();
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    void EvictUnused();

    bool open = false;
    bool subsystemStarted = false;
    std::string driverName;
    int frequency = 0;
    int outputChannels = 0;
    int mixChannels = 0;
    int played = 0;
    std::map<ChunkKey, Converted> chunks;
    std::vector<ChunkKey> channelChunk;  // what each channel plays
    std::vector<bool> channelLoops;
};

}  // namespace engine
