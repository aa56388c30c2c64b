#pragma once
// The headless backend: plays nothing and keeps a record of every sound, for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioPlayRecord {
    std::string clip;
    std::string source;
    int channel = -1;  // -1 when dropped
    bool dropped = false;
    // When it started: the frame, real seconds and game seconds of the engine clock.
    int64_t frame = 0;
    double realTime = 0.0;
    double gameTime = 0.0;
    float volume = 1.0f;  // at the start
    float currentVolume = 1.0f;
    float pitch = 1.0f;  // at the start
    float currentPitch = 1.0f;
    bool loop = false;
    int pauses = 0;
    bool paused = false;
    // When it stopped; -1 while it plays.
    int64_t stopFrame = -1;
    double stopRealTime = -1.0;
    AudioStopReason stopReason = AudioStopReason::Stopped;

    bool playing() const { return !dropped && stopFrame < 0; }
};

class RecordingAudioBackend : public AudioBackend {
public:
    std::string_view name() const override { return "recording"; }

    const std::vector<AudioPlayRecord>& records() const { return log; }
    // Records of one clip, by its name, in start order.
    std::vector<AudioPlayRecord> RecordsOf(std::string_view clip) const;
    int PlayCount(std::string_view clip) const;
    int channelCount() const { return channels; }
    void Clear() { log.clear(); }

    void SetChannelCount(int count) override { channels = count; }
    void Play(const AudioVoiceStart& voice) override;
    void Dropped(const AudioVoiceStart& voice) override;
    void Stop(int channel, AudioStopReason reason) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetPitch(int channel, float pitch) override;
    void StopAll() override;

private:
    AudioPlayRecord* Live(int channel);
    AudioPlayRecord Begin(const AudioVoiceStart& voice) const;

    std::vector<AudioPlayRecord> log;
    int channels = 0;
};

}  // namespace engine
