/*
 * Decides which sounds play on a fixed set of channels and tells a backend to carry that out.
 * StartVoice picks a channel and returns a voice id; the other voice calls look that id up again,
 * so an id whose sound has ended or been stolen simply finds nothing. Positions are computed from
 * the real-time clock and not asked of the backend. Update runs at the start of a frame, frees
 * ended voices and starts scheduled plays that are due. State, shared by all of this, is set up on
 * first use.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// One sound on a channel. It holds the clip by shared pointer, so the samples outlive a source
// that drops them, and copies the source's settings as they were at the start.
struct Voice {
    uint64_t id = 0;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // the source's, before the listener's
    float pitch = 1.0f;
    bool loop = false;
    int priority = 128;
    // The clip position is basePosition at real time baseReal, moving at pitch unless paused.
    double basePosition = 0.0;
    double baseReal = 0.0;
    bool paused = false;
};

struct PendingPlay {
    Ref<AudioSource> source;
    double due = 0.0;
};

struct MixerState {
    std::unique_ptr<AudioBackend> backend;
    std::vector<std::optional<Voice>> channels;
    std::vector<PendingPlay> pending;
    // Kept room for the plays that fall due in an update.
    std::vector<PendingPlay> due;
    uint64_t nextVoice = 1;
    float listenerVolume = 1.0f;
};

void ResetState(MixerState& state);

MixerState& State() {
    static MixerState state;
    static bool started = false;
    if (!started) {
        // Raised before the setup, so that a nested call to State does not set up and add the
        // hooks a second time.
        started = true;
        ResetState(state);
        Application::AddHook(FramePhase::FrameStart, "Audio", [] { AudioMixer::Update(); });
        Application::AddHook(FramePhase::Reset, "Audio", [] { ResetState(State()); });
        Application::AddHook(FramePhase::Quit, "Audio", [] {
            MixerState& s = State();
            s.channels.assign(s.channels.size(), std::nullopt);
            s.pending.clear();
            // The backend is closed but not released, so calls made later during shutdown still
            // have an object to reach.
            s.backend->Close();
        });
    }
    return state;
}

// Takes the state as a parameter because State calls it during its own setup, when there is no
// backend yet. nextVoice is left alone: ids held from before the reset must not match new voices.
void ResetState(MixerState& state) {
    if (state.backend) {
        state.backend->StopAll();
        state.backend->Close();
    }
    state.backend = std::make_unique<RecordingAudioBackend>();
    state.channels.assign(AudioMixer::kDefaultChannelCount, std::nullopt);
    state.backend->SetChannelCount(AudioMixer::kDefaultChannelCount);
    state.pending.clear();
    state.listenerVolume = 1.0f;
}

double Now() { return Time::realtimeAsDouble(); }

// At pitch 2 from base position 1.0, half a second of real time gives 1.0 + 0.5 * 2 = 2.0. A
// paused voice stays at its base.
double Position(const Voice& voice, double now) {
    return voice.basePosition + (voice.paused ? 0.0 : (now - voice.baseReal) * voice.pitch);
}

bool HasEnded(const Voice& voice, double now) {
    return !voice.loop && Position(voice, now) >= static_cast<double>(voice.clip->length());
}

// Ids start at 1, so 0 never matches and serves as the id of no voice.
int ChannelOf(uint64_t id) {
    const auto& channels = State().channels;
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i] && channels[i]->id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer is into the channel list; do not keep it across a call that frees the voice or
// resizes the list.
Voice* Find(uint64_t id) {
    const int channel = ChannelOf(id);
    return channel < 0 ? nullptr : &*State().channels[static_cast<size_t>(channel)];
}

void Free(int channel, AudioStopReason reason) {
    MixerState& state = State();
    state.channels[static_cast<size_t>(channel)].reset();
    state.backend->Stop(channel, reason);
}

// A free channel, or the one taken from the oldest sound not more important than this one.
int ChannelFor(int priority) {
    MixerState& state = State();
    for (size_t i = 0; i < state.channels.size(); ++i) {
        if (!state.channels[i]) {
            return static_cast<int>(i);
        }
    }
    int oldest = -1;
    for (size_t i = 0; i < state.channels.size(); ++i) {
        // The first loop returned if any channel was empty, so each one holds a voice here.
        const Voice& voice = *state.channels[i];
        // A lower number is more important: a new sound of priority 100 may take a channel from
        // 128 but not from 50. Ids grow with each start, so the smallest is the oldest. Age
        // decides among the candidates, so an older 128 is taken before a newer 200. If none
        // qualifies the result is -1.
        if (voice.priority >= priority && (oldest < 0 || voice.id < state.channels[static_cast<size_t>(oldest)]->id)) {
            oldest = static_cast<int>(i);
        }
    }
    if (oldest >= 0) {
        Free(oldest, AudioStopReason::Stolen);
    }
    return oldest;
}
}  // namespace

void AudioMixer::SetChannelCount(int count) {
    MixerState& state = State();
    count = std::max(count, 1);
    // Voices on channels about to go are stopped while the backend still has those channels; the
    // resize alone would drop them without telling it.
    for (size_t i = static_cast<size_t>(count); i < state.channels.size(); ++i) {
        if (state.channels[i]) {
            Free(static_cast<int>(i), AudioStopReason::Stopped);
        }
    }
    state.channels.resize(static_cast<size_t>(count));
    state.backend->SetChannelCount(count);
}

int AudioMixer::channelCount() { return static_cast<int>(State().channels.size()); }

int AudioMixer::busyChannelCount() {
    const auto& channels = State().channels;
    return static_cast<int>(std::count_if(channels.begin(), channels.end(), [](const auto& v) { return v.has_value(); }));
}

// Playing voices are dropped, not carried over to the new backend, while scheduled plays and the
// channel count remain. The argument must not be null, as it is used at once.
void AudioMixer::UseBackend(std::unique_ptr<AudioBackend> backend) {
    MixerState& state = State();
    state.backend->StopAll();
    state.backend->Close();
    state.channels.assign(state.channels.size(), std::nullopt);
    state.backend = std::move(backend);
    state.backend->SetChannelCount(static_cast<int>(state.channels.size()));
}

bool AudioMixer::UseDeviceBackend() {
    auto device = std::make_unique<SdlAudioBackend>();
    // Opened before the swap, so a failure leaves the current backend and its voices untouched.
    if (!device->Open(channelCount())) {
        return false;
    }
    // Logged before the move, which leaves device empty.
    Log::Info("Sound device open: driver " + device->driver() + ", " + std::to_string(device->deviceFrequency()) + " Hz");
    UseBackend(std::move(device));
    return true;
}

void AudioMixer::CloseDevice() {
    if (!recording()) {
        UseBackend(std::make_unique<RecordingAudioBackend>());
    }
}

AudioBackend& AudioMixer::backend() { return *State().backend; }

RecordingAudioBackend* AudioMixer::recording() { return dynamic_cast<RecordingAudioBackend*>(State().backend.get()); }

void AudioMixer::SetListenerVolume(float volume) {
    MixerState& state = State();
    state.listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    for (size_t i = 0; i < state.channels.size(); ++i) {
        if (state.channels[i]) {
            // Each voice keeps its own volume apart from the listener's, so the product can be
            // redone: 0.8 at listener 0.5 is sent as 0.4, and returns to 0.8 when the listener
            // goes back to 1.
            state.backend->SetVolume(static_cast<int>(i), state.channels[i]->volume * state.listenerVolume);
        }
    }
}

float AudioMixer::listenerVolume() { return State().listenerVolume; }

void AudioMixer::Update() {
    MixerState& state = State();
    const double now = Now();
    // Ended voices go first, so their channels are free for the plays started below and nothing
    // needs to be stolen for them.
    for (size_t i = 0; i < state.channels.size(); ++i) {
        if (state.channels[i] && HasEnded(*state.channels[i], now)) {
            Free(static_cast<int>(i), AudioStopReason::Ended);
        }
    }
    // In scheduling order; a start may schedule again, so walk a copy of those due.
    std::vector<PendingPlay>& due = state.due;
    due.clear();
    for (auto it = state.pending.begin(); it != state.pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = state.pending.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingPlay& play : due) {
        // A source that no longer exists gives null, and its play is skipped.
        if (AudioSource* source = play.source.Get()) {
            source->voice = StartVoice(*source);
        }
    }
}

// Returns the new voice's id, or 0 without a clip or a channel. The clip is checked before
// ChannelFor, which may stop another sound to make room.
uint64_t AudioMixer::StartVoice(AudioSource& source) {
    MixerState& state = State();
    if (!source.clip()) {
        return 0;
    }
    const double now = Now();
    AudioVoiceStart start;
    start.clip = source.clip().get();
    start.sourceName = source.gameObject().name();
    start.volume = source.volume() * state.listenerVolume;
    start.pitch = source.pitch();
    start.loop = source.loop();
    const int channel = ChannelFor(source.priority());
    if (channel < 0) {
        start.channel = -1;
        state.backend->Dropped(start);
        return 0;
    }
    Voice voice;
    voice.id = state.nextVoice++;
    voice.source = Ref<AudioSource>(&source);
    voice.clip = source.clip();
    // The source's volume alone; the backend got it already multiplied by the listener's.
    voice.volume = source.volume();
    voice.pitch = source.pitch();
    voice.loop = source.loop();
    voice.priority = source.priority();
    voice.baseReal = now;
    // The voice is in place before the backend hears of it, with basePosition 0 at the current
    // time.
    state.channels[static_cast<size_t>(channel)] = std::move(voice);
    start.channel = channel;
    state.backend->Play(start);
    return state.channels[static_cast<size_t>(channel)]->id;
}

void AudioMixer::StopVoice(uint64_t voice, AudioStopReason reason) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Free(channel, reason);
    }
}

void AudioMixer::PauseVoice(uint64_t id) {
    Voice* voice = Find(id);
    if (!voice || voice->paused) {
        return;
    }
    // Must come before the flag is set: Position ignores elapsed time for a paused voice, so the
    // progress since baseReal would be lost.
    voice->basePosition = Position(*voice, Now());
    voice->paused = true;
    State().backend->Pause(ChannelOf(id));
}

void AudioMixer::ResumeVoice(uint64_t id) {
    Voice* voice = Find(id);
    if (!voice || !voice->paused) {
        return;
    }
    // Restarting the clock here leaves the paused time out, and basePosition still holds the point
    // of the pause.
    voice->baseReal = Now();
    voice->paused = false;
    State().backend->Resume(ChannelOf(id));
}

bool AudioMixer::IsVoiceActive(uint64_t id) {
    const Voice* voice = Find(id);
    // A clip past its end counts as inactive at once, even though its channel is freed only by the
    // next Update.
    return voice && !HasEnded(*voice, Now());
}

bool AudioMixer::IsVoicePaused(uint64_t id) {
    const Voice* voice = Find(id);
    return voice && voice->paused;
}

float AudioMixer::VoiceTime(uint64_t id) {
    const Voice* voice = Find(id);
    if (!voice) {
        return 0.0f;
    }
    const double length = voice->clip->length();
    const double position = Position(*voice, Now());
    // Also keeps a zero length out of fmod, which would give NaN.
    if (length <= 0.0) {
        return 0.0f;
    }
    // At position 5 in a clip of 2 seconds, a looping voice reports 1 and any other reports 2.
    return static_cast<float>(voice->loop ? std::fmod(position, length) : std::min(position, length));
}

void AudioMixer::SetVoiceVolume(uint64_t id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->volume = volume;
        State().backend->SetVolume(ChannelOf(id), volume * State().listenerVolume);
    }
}

void AudioMixer::SetVoicePitch(uint64_t id, float pitch) {
    if (Voice* voice = Find(id)) {
        const double now = Now();
        // Banks the progress made at the old pitch before changing it. Without this, a voice 1
        // second in at pitch 1 would jump to 2 seconds when set to pitch 2.
        voice->basePosition = Position(*voice, now);
        voice->baseReal = now;
        voice->pitch = pitch;
        State().backend->SetPitch(ChannelOf(id), pitch);
    }
}

void AudioMixer::Schedule(AudioSource& source, double dueRealSeconds) {
    // Leaves at most one scheduled play per source: a new time replaces the old one.
    Unschedule(source);
    State().pending.push_back({Ref<AudioSource>(&source), dueRealSeconds});
}

void AudioMixer::Unschedule(const AudioSource& source) {
    // Also clears out entries whose source is gone, so the list does not gather them.
    std::erase_if(State().pending, [&](const PendingPlay& play) { return play.source.Get() == &source || !play.source; });
}

bool AudioMixer::IsScheduled(const AudioSource& source) {
    const auto& pending = State().pending;
    return std::any_of(pending.begin(), pending.end(), [&](const PendingPlay& play) { return play.source.Get() == &source; });
}

}  // namespace engine
