/*
 * Turns backend calls into a log of records in start order. Play and Dropped append a record
 * filled in by Begin; later calls name only a channel, and Live finds the record to edit there.
 * Clip and source names are views into the names set, so even records copied out by RecordsOf must
 * not outlive the backend.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

RecordingAudioBackend::RecordingAudioBackend() { log.reserve(kKeptRecords); }

// Clearing or trimming the log leaves the names set as it is, so views in records copied out
// earlier still hold.
std::string_view RecordingAudioBackend::Kept(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (const auto found = names.find(text); found != names.end()) {
        return *found;
    }
    return *names.emplace(text).first;
}

void RecordingAudioBackend::Append(const AudioPlayRecord& record) {
    if (log.size() >= kKeptRecords) {
        // Drops the ended and dropped records among the oldest 2048 and keeps the order of the
        // rest. If 3 of those 2048 still play, 2045 go and 2051 records remain.
        const auto half = log.begin() + static_cast<std::ptrdiff_t>(kKeptRecords / 2);
        log.erase(std::remove_if(log.begin(), half, [](const AudioPlayRecord& old) { return !old.playing(); }), half);
    }
    // Reached with a full log only when the whole older half still plays. The oldest record then
    // goes although it is live, which keeps the log within its reserved room.
    if (log.size() >= kKeptRecords) {
        log.erase(log.begin());
    }
    log.push_back(record);
}

AudioPlayRecord RecordingAudioBackend::Begin(const AudioVoiceStart& voice) {
    AudioPlayRecord record;
    record.clip = Kept(voice.clip ? std::string_view(voice.clip->name()) : std::string_view());
    record.source = Kept(voice.sourceName);
    record.channel = voice.channel;
    record.frame = Time::frameCount();
    record.realTime = Time::realtimeAsDouble();
    record.gameTime = Time::timeAsDouble();
    record.volume = voice.volume;
    record.currentVolume = voice.volume;
    record.pitch = voice.pitch;
    record.currentPitch = voice.pitch;
    record.loop = voice.loop;
    return record;
}

void RecordingAudioBackend::Play(const AudioVoiceStart& voice) { Append(Begin(voice)); }

void RecordingAudioBackend::Dropped(const AudioVoiceStart& voice) {
    AudioPlayRecord record = Begin(voice);
    record.channel = -1;
    record.dropped = true;
    Append(record);
}

// Searches from the newest record, as a channel is reused many times. The pointer goes into the
// log, so it must not be kept across an Append.
AudioPlayRecord* RecordingAudioBackend::Live(int channel) {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->channel == channel && it->playing()) {
            return &*it;
        }
    }
    return nullptr;
}

void RecordingAudioBackend::Stop(int channel, AudioStopReason reason) {
    // A channel with no live record is left alone, so a second Stop does not overwrite the first
    // one's time and reason.
    if (AudioPlayRecord* record = Live(channel)) {
        record->stopFrame = Time::frameCount();
        record->stopRealTime = Time::realtimeAsDouble();
        record->stopReason = reason;
        record->paused = false;
    }
}

void RecordingAudioBackend::Pause(int channel) {
    if (AudioPlayRecord* record = Live(channel)) {
        record->paused = true;
        ++record->pauses;
    }
}

void RecordingAudioBackend::Resume(int channel) {
    if (AudioPlayRecord* record = Live(channel)) {
        record->paused = false;
    }
}

void RecordingAudioBackend::SetVolume(int channel, float volume) {
    if (AudioPlayRecord* record = Live(channel)) {
        record->currentVolume = volume;
    }
}

void RecordingAudioBackend::SetPitch(int channel, float pitch) {
    if (AudioPlayRecord* record = Live(channel)) {
        record->currentPitch = pitch;
    }
}

void RecordingAudioBackend::StopAll() {
    for (int channel = 0; channel < channels; ++channel) {
        Stop(channel, AudioStopReason::Stopped);
    }
}

std::vector<AudioPlayRecord> RecordingAudioBackend::RecordsOf(std::string_view clip) const {
    std::vector<AudioPlayRecord> found;
    for (const AudioPlayRecord& record : log) {
        if (record.clip == clip) {
            found.push_back(record);
        }
    }
    return found;
}

// Counts only what the log still holds: plays that Append has trimmed no longer count.
int RecordingAudioBackend::PlayCount(std::string_view clip) const {
    int count = 0;
    for (const AudioPlayRecord& record : log) {
        if (record.clip == clip && !record.dropped) {
            ++count;
        }
    }
    return count;
}

}  // namespace engine
