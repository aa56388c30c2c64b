#pragma once
// The headless backend: plays nothing and keeps a record of the sounds, for tests: the
// latest kKeptRecords, in room set aside at the start, so that a long run neither grows nor
// allocates for its sounds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioPlayRecord {
    // Names kept by the backend for as long as it lives.
    std::string_view clip;
    std::string_view source;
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
    // When the record is full the older half of the ended sounds goes.
    static constexpr size_t kKeptRecords = 4096;

    RecordingAudioBackend();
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
    AudioPlayRecord Begin(const AudioVoiceStart& voice);
    std::string_view Kept(std::string_view text);
    void Append(const AudioPlayRecord& record);

    std::vector<AudioPlayRecord> log;
    // Every clip and source name seen, once; their nodes do not move. Looked up by a view,
    // so that finding a known name builds no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    int channels = 0;
};

}  // namespace engine
