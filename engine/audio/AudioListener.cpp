/*
 * Forwards the static listener volume to the mixer, which clamps and stores it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioListener::volume() { return AudioMixer::listenerVolume(); }

void AudioListener::SetVolume(float value) { AudioMixer::SetListenerVolume(value); }

}  // namespace engine
