#pragma once
// A sound player on an object. Sounds are not positional: every source is heard the same.
// Disabling or destroying the source stops its sound.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();

    const std::shared_ptr<AudioClip>& clip() const { return audioClip; }
    // A new clip stops what the source plays.
    void SetClip(std::shared_ptr<AudioClip> value);
    float volume() const { return sourceVolume; }
    void SetVolume(float value);  // 0 to 1, heard at once
    float pitch() const { return sourcePitch; }
    void SetPitch(float value);  // 0.01 to 3; also a speed, so it changes the length heard
    bool loop() const { return looping; }
    void SetLoop(bool value) { looping = value; }  // from the next Play
    bool playOnAwake() const { return autoPlay; }
    void SetPlayOnAwake(bool value) { autoPlay = value; }
    // 0 is the most important, 256 the least; decides which sound loses a channel.
    int priority() const { return channelPriority; }
    void SetPriority(int value);

    // Plays the clip from its start; a paused source resumes instead.
    void Play();
    // Plays after this many real seconds, at any time scale. Counts as playing meanwhile.
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();
    void Stop();
    // Playing, or waiting for a delayed start; a paused source is not playing.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (wrapped for a loop); 0 when nothing plays.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixer;
    void StopSound();

    std::shared_ptr<AudioClip> audioClip;
    float sourceVolume = 1.0f;
    float sourcePitch = 1.0f;
    bool looping = false;
    bool autoPlay = true;
    int channelPriority = 128;
    uint64_t voice = 0;  // the mixer's voice, 0 for none
};

}  // namespace engine
