#pragma once
// The channels every sound plays on, and the backend they go to. Voices keep their own
// clocks in real seconds (Time::realtimeSinceStartup), so sounds and PlayDelayed ignore the
// time scale. At the start of each frame the mixer ends the sounds that reached their end
// and starts delayed ones that are due.
//
// When every channel is busy, a new sound takes the channel of the oldest sound whose
// priority is not above its own (a lower number is more important, 128 by default); when
// there is none, the new sound is dropped and its source does not play.
//
// The backend is the recording one (headless, tests) until UseDeviceBackend opens the
// sound device, as windowed runs do. An engine reset goes back to a fresh recording.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class RecordingAudioBackend;

class AudioMixer {
public:
    static constexpr int kDefaultChannelCount = 32;

    // Sounds on channels beyond a smaller count stop.
    static void SetChannelCount(int count);
    static int channelCount();
    static int busyChannelCount();

    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the sound device (the dummy driver if need be); false when it cannot, and the
    // recording backend stays.
    static bool UseDeviceBackend();
    // Back to a recording backend, closing the device (before SDL shuts down).
    static void CloseDevice();
    static AudioBackend& backend();
    // The recording backend when it is the one in use, else nullptr.
    static RecordingAudioBackend* recording();

    // The listener's volume scales every source's.
    static void SetListenerVolume(float volume);
    static float listenerVolume();

    // The start-of-frame work; the frame loop runs it.
    static void Update();

private:
    friend class AudioSource;
    // 0 when the sound was dropped.
    static uint64_t StartVoice(AudioSource& source);
    static void StopVoice(uint64_t voice, AudioStopReason reason);
    static void PauseVoice(uint64_t voice);
    static void ResumeVoice(uint64_t voice);
    static bool IsVoiceActive(uint64_t voice);
    static bool IsVoicePaused(uint64_t voice);
    // Seconds into the clip, wrapped for loops.
    static float VoiceTime(uint64_t voice);
    static void SetVoiceVolume(uint64_t voice, float volume);
    static void SetVoicePitch(uint64_t voice, float pitch);
    static void Schedule(AudioSource& source, double dueRealSeconds);
    static void Unschedule(const AudioSource& source);
    static bool IsScheduled(const AudioSource& source);
};

}  // namespace engine
