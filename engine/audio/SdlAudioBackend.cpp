/*
 * Plays clips through SDL_mixer, after converting each to 16-bit samples at the device's rate,
 * channel count and the wanted pitch. Open has to succeed first; before that, and after Close,
 * playback calls return without effect. Play gets its chunk from ChunkFor, which converts a clip
 * only when the cache lacks that clip and pitch. A chunk points into the cached samples instead of
 * owning them, so the two have to live and go together.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// These three are what TryOpen asks for. Open reads back the rate and channel count in use, and
// Convert works with those. A buffer of 1024 frames at 44100 a second lasts about 23 ms.
constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
// Converted clips kept beyond this are dropped when no channel plays them.
constexpr size_t kMaxCachedChunks = 128;

// Rounds the pitch to hundredths, so 1.23 and 1.234 both give 123 and share one conversion. The
// lower bound of 1 keeps the pitch that ChunkFor derives from the key above zero.
int PitchKey(float pitch) { return std::clamp(static_cast<int>(std::lround(pitch * 100.0f)), 1, 300); }

// Linear resampling to the device rate, with the pitch as a rate factor, and channel mapping.
std::vector<int16_t> Convert(const AudioClip& clip, float pitch, int deviceFrequency, int deviceChannels) {
    const int inChannels = clip.channels();
    const int inFrames = clip.samples();
    const std::vector<int16_t>& in = clip.data();
    // Input frames to advance per output frame. A 22050 Hz clip at pitch 1 on a 44100 Hz device
    // gives 0.5, so 1000 frames become 2000; at pitch 2 the step is 1 and they stay 1000.
    const double step = static_cast<double>(clip.frequency()) * pitch / deviceFrequency;
    const size_t outFrames = inFrames > 0 ? static_cast<size_t>(inFrames / step) : 0;
    std::vector<int16_t> out(outFrames * static_cast<size_t>(deviceChannels));
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        // The last input frame has no successor, so both indices stop there and its value is held.
        // With 1000 frames and a step of 0.5, output 1999 lies at 999.5 and reads frame 999 twice.
        const int i0 = std::min(static_cast<int>(position), inFrames - 1);
        const int i1 = std::min(i0 + 1, inFrames - 1);
        const double frac = position - i0;
        for (int c = 0; c < deviceChannels; ++c) {
            double value = 0.0;
            // A mono device gets the average of all input channels. Otherwise each output channel
            // takes one input channel, wrapping round: a mono clip goes to both sides of a stereo
            // device, while input channels beyond the device's count are not heard.
            if (deviceChannels == 1 && inChannels > 1) {
                for (int k = 0; k < inChannels; ++k) {
                    value += in[static_cast<size_t>(i0 * inChannels + k)] * (1.0 - frac) + in[static_cast<size_t>(i1 * inChannels + k)] * frac;
                }
                value /= inChannels;
            } else {
                const int k = c % inChannels;
                value = in[static_cast<size_t>(i0 * inChannels + k)] * (1.0 - frac) + in[static_cast<size_t>(i1 * inChannels + k)] * frac;
            }
            out[i * static_cast<size_t>(deviceChannels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
        }
    }
    return out;
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    subsystemStarted = true;
    if (Mix_OpenAudio(kDeviceFrequency, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
        // Undoes the audio start, so that a second attempt begins anew and can pick up a changed
        // driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
        return false;
    }
    open = true;
    played = 0;
    return true;
}

bool SdlAudioBackend::Open(int channels) {
    // A device that is already open keeps its channel count; the argument is not applied.
    if (open) {
        return true;
    }
    if (!TryOpen()) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "): using the dummy audio driver");
        // Above the environment's choice, which SDL would otherwise prefer.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!TryOpen()) {
            Log::Error(std::string("The dummy audio driver did not open either: ") + SDL_GetError());
            return false;
        }
    }
    Uint16 deviceFormat = 0;
    // Convert writes native 16-bit samples, which a device in another format would misread, so
    // Open gives up and releases what TryOpen started.
    if (Mix_QuerySpec(&frequency, &deviceFormat, &outputChannels) == 0 || deviceFormat != AUDIO_S16SYS || outputChannels <= 0) {
        Log::Error("The sound device has a sample format the mixer does not write");
        Close();
        return false;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    driverName = current ? current : "";
    SetChannelCount(channels);
    return true;
}

void SdlAudioBackend::SetChannelCount(int count) {
    if (!open) {
        return;
    }
    // The count SDL_mixer reports back, not the one requested, sizes the arrays and bounds the
    // channel checks.
    mixChannels = Mix_AllocateChannels(count);
    channelChunk.assign(static_cast<size_t>(mixChannels), ChunkKey{0, 0});
    channelLoops.assign(static_cast<size_t>(mixChannels), false);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
    const ChunkKey key{clip.id(), PitchKey(pitch)};
    if (auto found = chunks.find(key); found != chunks.end()) {
        return found->second.chunk;
    }
    Converted converted;
    // Converts at the key's rounded pitch, so the cached samples do not depend on which nearby
    // pitch asked first.
    converted.pcm = Convert(clip, static_cast<float>(key.second) / 100.0f, frequency, outputChannels);
    if (converted.pcm.empty()) {
        return nullptr;
    }
    auto placed = chunks.emplace(key, std::move(converted)).first;
    std::vector<int16_t>& pcm = placed->second.pcm;
    // Mix_QuickLoad_RAW keeps the pointer and copies nothing, so the samples are moved into the
    // map before the chunk is made. Map nodes stay in place when other entries come and go.
    placed->second.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
    Mix_Chunk* chunk = placed->second.chunk;
    if (chunks.size() > kMaxCachedChunks) {
        EvictUnused();
    }
    return chunk;
}

void SdlAudioBackend::EvictUnused() {
    for (auto it = chunks.begin(); it != chunks.end();) {
        if (std::find(channelChunk.begin(), channelChunk.end(), it->first) == channelChunk.end()) {
            // Freed before the erase, while the samples it points to still exist.
            Mix_FreeChunk(it->second.chunk);
            it = chunks.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudioBackend::Play(const AudioVoiceStart& voice) {
    if (!open || !voice.clip || voice.channel < 0 || voice.channel >= mixChannels) {
        return;
    }
    Mix_Chunk* chunk = ChunkFor(*voice.clip, voice.pitch);
    if (!chunk) {
        return;
    }
    const size_t channel = static_cast<size_t>(voice.channel);
    channelChunk[channel] = ChunkKey{voice.clip->id(), PitchKey(voice.pitch)};
    channelLoops[channel] = voice.loop;
    // Set before the start, so the first buffer already has the right level. MIX_MAX_VOLUME is
    // 128, so a volume of 0.5 becomes 64.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(voice.channel, chunk, voice.loop ? -1 : 0) >= 0) {
        ++played;
    }
}

// A loop is started with endless repeats and has to be halted even when it has ended by the
// mixer's clock. A plain clip that ended keeps its key in channelChunk, so EvictUnused spares the
// samples its tail still reads.
void SdlAudioBackend::Stop(int channel, AudioStopReason reason) {
    if (!open || channel < 0 || channel >= mixChannels) {
        return;
    }
    const size_t index = static_cast<size_t>(channel);
    // A clip that ended by the mixer's clock plays out its last buffer on the device.
    if (reason == AudioStopReason::Ended && !channelLoops[index]) {
        return;
    }
    Mix_HaltChannel(channel);
    // PitchKey is never 0, so this key matches no cached entry and marks the channel as idle.
    channelChunk[index] = ChunkKey{0, 0};
}

void SdlAudioBackend::Pause(int channel) {
    if (open && channel >= 0 && channel < mixChannels) {
        Mix_Pause(channel);
    }
}

void SdlAudioBackend::Resume(int channel) {
    if (open && channel >= 0 && channel < mixChannels) {
        Mix_Resume(channel);
    }
}

void SdlAudioBackend::SetVolume(int channel, float volume) {
    if (open && channel >= 0 && channel < mixChannels) {
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

void SdlAudioBackend::StopAll() {
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    std::fill(channelChunk.begin(), channelChunk.end(), ChunkKey{0, 0});
}

// Also run by the destructor and by an Open that fails its format check. Channels are halted first
// because the device reads the samples that clearing the cache destroys; the audio subsystem goes
// last. A second call finds both flags false and only resets fields.
void SdlAudioBackend::Close() {
    if (open) {
        Log::Info("Sound device closed: " + std::to_string(played) + " sounds played");
        Mix_HaltChannel(-1);
        for (auto& [key, converted] : chunks) {
            Mix_FreeChunk(converted.chunk);
        }
        chunks.clear();
        Mix_CloseAudio();
        open = false;
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
    }
    driverName.clear();
    mixChannels = 0;
    channelChunk.clear();
    channelLoops.clear();
}

}  // namespace engine
