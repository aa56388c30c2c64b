/*
 * Drives one mixer voice per source, held only as a number. Play resumes a paused voice; otherwise
 * it clears the old voice and any scheduled start through StopSound, then asks the mixer for a new
 * one. Disabling and destroying end in the same StopSound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Stays above zero because the device backend divides a clip's frame count by a step proportional
// to the pitch.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3.0f;
constexpr int kLeastPriority = 256;
}  // namespace

AudioSource::AudioSource() { AudioClip::RegisterLoader(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Setting the clip already held leaves its sound running.
    if (value != audioClip) {
        StopSound();
    }
    audioClip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    sourceVolume = std::clamp(value, 0.0f, 1.0f);
    AudioMixer::SetVoiceVolume(voice, sourceVolume);
}

void AudioSource::SetPitch(float value) {
    sourcePitch = std::clamp(value, kMinPitch, kMaxPitch);
    AudioMixer::SetVoicePitch(voice, sourcePitch);
}

void AudioSource::SetPriority(int value) { channelPriority = std::clamp(value, 0, kLeastPriority); }

void AudioSource::Play() {
    if (AudioMixer::IsVoicePaused(voice)) {
        UnPause();
        return;
    }
    // Comes before the checks below, so Play without a clip or on a disabled source still ends the
    // earlier sound.
    StopSound();
    if (!audioClip) {
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + gameObject().name() + "'");
        return;
    }
    voice = AudioMixer::StartVoice(*this);
}

void AudioSource::PlayDelayed(float seconds) {
    // Clears the voice first, so a delay of zero or less starts the clip afresh instead of
    // resuming a paused one.
    StopSound();
    if (seconds <= 0.0f) {
        Play();
        return;
    }
    if (audioClip && isActiveAndEnabled()) {
        AudioMixer::Schedule(*this, Time::realtimeAsDouble() + seconds);
    }
}

void AudioSource::Pause() { AudioMixer::PauseVoice(voice); }

void AudioSource::UnPause() { AudioMixer::ResumeVoice(voice); }

void AudioSource::Stop() { StopSound(); }

void AudioSource::StopSound() {
    // A delayed start has no voice yet, so stopping the voice alone would leave it due.
    AudioMixer::Unschedule(*this);
    AudioMixer::StopVoice(voice, AudioStopReason::Stopped);
    voice = 0;
}

bool AudioSource::isPlaying() const {
    return AudioMixer::IsScheduled(*this) || (AudioMixer::IsVoiceActive(voice) && !AudioMixer::IsVoicePaused(voice));
}

bool AudioSource::isPaused() const { return AudioMixer::IsVoicePaused(voice); }

float AudioSource::time() const { return AudioMixer::VoiceTime(voice); }

void AudioSource::OnEnable() {
    if (autoPlay && audioClip) {
        Play();
    }
}

void AudioSource::OnDisable() { StopSound(); }

void AudioSource::OnDestroy() { StopSound(); }

}  // namespace engine
