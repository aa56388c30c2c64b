/*
 * Plays sounds through AudioSource and checks them against the recording backend, which notes each
 * play with its channel, frame, volume and end instead of making a sound. Frames advance by 1/64
 * s, so delays and ends fall on known frames. The mixer, the listener volume and the time scale
 * are shared by all sources, and tests that need several clean runs reset the application between
 * them. The WAV tests work on bytes in memory and on files. The last tests open the SDL device
 * with its dummy driver and check the way back to recording.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/Wav.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

using namespace engine;
using namespace enginetest;

namespace {

// 1/64 has an exact binary form, so 32 steps add up to exactly 0.5 s and end frames can be
// compared for equality.
constexpr double kStep = 1.0 / 64.0;

// Half a second at 1000 Hz: ends on an exact frame of 1/64 s steps.
std::shared_ptr<AudioClip> HalfSecond(std::string name) {
    // 500 mono samples at 1000 Hz last 0.5 s, which is 32 steps.
    std::vector<int16_t> samples(500);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>((i % 20 < 10) ? 8000 : -8000);
    }
    return AudioClip::Create(std::move(name), 1, 1000, std::move(samples));
}

class AudioTest : public EngineTest {
protected:
    // The object's name is what the play record later gives as its source, so tests can look a
    // sound up by it.
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // Needs the recording backend: recording() is null while the device backend is in use.
    RecordingAudioBackend& Recording() {
        RecordingAudioBackend* recording = AudioMixer::recording();
        EXPECT_NE(recording, nullptr);
        return *recording;
    }
    // Needs at least one record. Call it anew after each play, since it then refers to another
    // record.
    const AudioPlayRecord& Last() { return Recording().records().back(); }
};

TEST_F(AudioTest, ANewSoundTakesTheOldestChannelAndIsDroppedWhenOnlyMoreImportantOnesPlay) {
    AudioMixer::SetChannelCount(2);
    auto clip = HalfSecond("Shot");
    AudioSource* first = Source("First", clip);
    AudioSource* second = Source("Second", clip);
    AudioSource* third = Source("Third", clip);
    first->Play();
    Frames(1, kStep);
    second->Play();
    Frames(1, kStep);
    // The plays began at frames 0, 1 and 2, so the first is the oldest and gives up its channel.
    third->Play();

    EXPECT_EQ(AudioMixer::busyChannelCount(), 2);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(third->isPlaying());
    const auto& records = Recording().records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].stopReason, AudioStopReason::Stolen);
    // The old sound ends in the frame in which the new one begins, and on the same channel.
    EXPECT_EQ(records[0].stopFrame, records[2].frame);
    EXPECT_EQ(records[2].channel, records[0].channel);

    // Music at priority 0 keeps its channel; a common sound finding only such ones is dropped.
    second->SetPriority(0);
    third->SetPriority(0);
    // Both channels now hold priority 0, so the first source, still at its default, finds nothing
    // it may replace.
    second->Play();
    third->Play();
    first->Play();
    EXPECT_FALSE(first->isPlaying());
    // A dropped play still leaves a record, marked as such, so a test can tell it from a Play that
    // was not called.
    EXPECT_TRUE(Last().dropped);
    EXPECT_EQ(Last().source, "First");
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(third->isPlaying());
}

// A long run's record keeps the latest sounds in its room and never drops one still playing;
// the names it keeps outlive their sources.
TEST_F(AudioTest, TheRecordKeepsTheLatestSoundsWithinItsBoundAndTheLoopStillPlaying) {
    // With four channels the shots need not take the one that the rain is using.
    AudioMixer::SetChannelCount(4);
    auto loop = HalfSecond("Rain");
    AudioSource* rain = Source("Weather", loop);
    rain->SetLoop(true);
    rain->Play();
    AudioSource* gone = Source("Gone", HalfSecond("Once"));
    gone->Play();
    // The source is gone after the next step, but its record must not depend on it.
    Object::Destroy(&gone->gameObject());
    Frames(1, kStep);
    AudioSource* gun = Source("Gun", HalfSecond("Shot"));
    // Ten more than fit, so that old records have to be removed.
    const int plays = static_cast<int>(RecordingAudioBackend::kKeptRecords) + 10;
    for (int i = 0; i < plays; ++i) {
        gun->Play();
    }
    const auto& records = Recording().records();
    EXPECT_LE(records.size(), RecordingAudioBackend::kKeptRecords);
    EXPECT_EQ(records.back().clip, "Shot");
    EXPECT_TRUE(records.back().playing());
    const auto weather = std::find_if(records.begin(), records.end(), [](const AudioPlayRecord& r) { return r.source == "Weather"; });
    ASSERT_NE(weather, records.end()) << "a sound still playing stays in the record";
    EXPECT_TRUE(weather->playing());
    EXPECT_EQ(weather->clip, "Rain");
    EXPECT_EQ(Recording().PlayCount("Once"), 0) << "the ended sound of the destroyed source went first";
    // Stopping changes the existing record and adds none, so the iterator found above still points
    // to it.
    rain->Stop();
    EXPECT_FALSE(weather->playing());
}

TEST_F(AudioTest, PlayDelayedCountsRealTimeAtEveryTimeScale) {
    // At scale 0 the game time stands still, so a delay counted in game time would never end
    // there.
    for (const float scale : {0.0f, 1.0f, 2.0f}) {
        Application::Reset();
        Time::SetTimeScale(scale);
        AudioSource* source = Source("Announcer", HalfSecond("Godlike"));
        const int64_t scheduledAt = Time::frameCount();
        source->PlayDelayed(0.5f);
        EXPECT_TRUE(source->isPlaying());  // waiting counts as playing
        // 31 steps are 0.484 s, just short of the delay. The next one reaches 0.5 s exactly.
        Frames(31, kStep);
        EXPECT_TRUE(Recording().records().empty()) << "scale " << scale;
        Frames(1, kStep);
        ASSERT_EQ(Recording().records().size(), 1u) << "scale " << scale;
        EXPECT_EQ(Last().frame, scheduledAt + 32);
        EXPECT_DOUBLE_EQ(Last().realTime, 0.5);
        // The sound starts at the same real time in each case, while the game clock then shows 0,
        // 0.5 or 1.0.
        EXPECT_DOUBLE_EQ(Last().gameTime, 0.5 * scale);
    }
}

TEST_F(AudioTest, ASoundEndsAfterItsLengthOverItsPitchInRealTimeUnlessItLoops) {
    struct Case {
        float pitch;
        bool loop;
        int64_t endFrame;  // -1: still playing at frame 64
        float timeAtFrame8;
    };
    // The sound lasts 0.5 s over its pitch: 0.25 s or 16 frames at pitch 2, but 1.25 s or 80
    // frames at 0.4, beyond the 64 that are run. After eight steps the position is 0.125 s times
    // the pitch, so 0.05 at 0.4.
    const std::vector<Case> cases = {
        {1.0f, false, 32, 0.125f},
        {2.0f, false, 16, 0.25f},
        {0.4f, false, -1, 0.05f},
        {2.0f, true, -1, 0.25f},
    };
    for (const Case& c : cases) {
        Application::Reset();
        // The game time is stopped, so an end that still comes must have been counted in real
        // time.
        Time::SetTimeScale(0.0f);
        AudioSource* source = Source("Gun", HalfSecond("Reload"));
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        Frames(8, kStep);
        EXPECT_FLOAT_EQ(source->time(), c.timeAtFrame8);
        Frames(56, kStep);
        const AudioPlayRecord& record = Recording().records().at(0);
        EXPECT_EQ(record.pitch, c.pitch);
        EXPECT_EQ(record.stopFrame, c.endFrame) << "pitch " << c.pitch;
        EXPECT_EQ(source->isPlaying(), c.endFrame < 0);
        if (c.endFrame >= 0) {
            EXPECT_EQ(record.stopReason, AudioStopReason::Ended);
        }
    }
}

TEST_F(AudioTest, APausedSourceIsNotPlayingAndPlayResumesItWhereItWas) {
    AudioSource* source = Source("Music", HalfSecond("Battle"));
    source->Play();
    Frames(8, kStep);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Frames(40, kStep);  // longer than what was left: a paused sound does not end
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    // Resuming goes on with the same record. A second one would mean that the sound had begun
    // again.
    ASSERT_EQ(Recording().records().size(), 1u);
    EXPECT_EQ(Last().pauses, 1);
    EXPECT_FALSE(Last().paused);
    source->Pause();
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, StoppingDisablingOrDestroyingASourceStopsItsSoundAndPlayRestarts) {
    AudioSource* source = Source("Gun", HalfSecond("Shot"));
    source->Play();
    Frames(4, kStep);
    source->Play();  // restarts: the first play stops
    source->Stop();
    source->Play();
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);  // play on awake: the clip plays again
    Object::Destroy(&source->gameObject());
    Frames(1, kStep);
    const auto& records = Recording().records();
    // Three calls to Play and the play on re-activation make four. Each was cut short, by the
    // restart, by Stop, by the deactivation and by the destruction.
    ASSERT_EQ(records.size(), 4u);
    for (const AudioPlayRecord& record : records) {
        EXPECT_EQ(record.stopReason, AudioStopReason::Stopped);
        EXPECT_FALSE(record.playing());
    }
    EXPECT_EQ(AudioMixer::busyChannelCount(), 0);
}

TEST_F(AudioTest, VolumesMultiplyWithTheListenersAndChangesAreHeardAtOnce) {
    AudioListener::SetVolume(0.5f);
    AudioSource* source = Source("Music", HalfSecond("Map"));
    source->SetVolume(0.8f);
    source->SetLoop(true);
    source->Play();
    // The source's 0.8 times the listener's 0.5.
    EXPECT_FLOAT_EQ(Last().volume, 0.4f);
    source->SetVolume(0.2f);
    // A running sound follows both volumes: 0.2 * 0.5 = 0.1, and 0.2 once the listener is back at
    // 1.
    EXPECT_FLOAT_EQ(Last().currentVolume, 0.1f);
    AudioListener::SetVolume(1.0f);
    EXPECT_FLOAT_EQ(Last().currentVolume, 0.2f);
    source->SetVolume(7.0f);
    // Values above 1 are limited to 1.
    EXPECT_EQ(source->volume(), 1.0f);
}

// WAV files --------------------------------------------------------------------------------

std::vector<uint8_t> Header(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data) {
    wav::Sound empty;
    empty.channels = channels;
    empty.frequency = static_cast<int>(rate);
    std::vector<uint8_t> bytes = wav::Write(empty);
    bytes[20] = static_cast<uint8_t>(format);
    bytes[34] = static_cast<uint8_t>(bits);
    const uint32_t size = static_cast<uint32_t>(data.size());
    std::memcpy(&bytes[40], &size, 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

TEST(WavTest, ReadsEachSampleFormatAsSixteenBits) {
    const float half = 0.5f;
    std::vector<uint8_t> floatBytes(4);
    std::memcpy(floatBytes.data(), &half, 4);
    struct Case {
        std::vector<uint8_t> file;
        int16_t firstSample;
    };
    // 8-bit samples are unsigned around 0x80, so 0xC0 is 0x40 above the middle and becomes 0x4000.
    // The 24 and 32-bit cases keep their top 16 bits, 0x1234. Format 3 is float, where 0.5 * 32768
    // = 16384.
    const std::vector<Case> cases = {
        {Header(1, 1, 8000, 8, {0xC0}), 0x4000},
        {Header(1, 1, 8000, 16, {0x34, 0x12}), 0x1234},
        {Header(1, 1, 8000, 24, {0x00, 0x34, 0x12}), 0x1234},
        {Header(1, 1, 8000, 32, {0, 0, 0x34, 0x12}), 0x1234},
        {Header(3, 1, 8000, 32, floatBytes), 16384},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<wav::Sound> sound = wav::Read(c.file, &error);
        ASSERT_TRUE(sound) << error;
        ASSERT_EQ(sound->samples.size(), 1u);
        EXPECT_EQ(sound->samples[0], c.firstSample);
    }
}

TEST(WavTest, WriteAndReadRoundTripAndBrokenFilesAreRefused) {
    wav::Sound sound;
    sound.channels = 2;
    sound.frequency = 22050;
    // Holds both ends of the 16-bit range. Six samples on two channels are three frames.
    sound.samples = {1, -2, 300, -32768, 32767, 0};
    const std::optional<wav::Sound> back = wav::Read(wav::Write(sound));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, sound.samples);
    EXPECT_EQ(back->frames(), 3);
    EXPECT_EQ(back->frequency, 22050);

    // The second entry is a RIFF header with no chunks after it, so there is neither a format nor
    // data to read.
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
        Header(2, 1, 8000, 4, {0}),   // compressed
        Header(1, 0, 8000, 16, {0}),  // no channels
    };
    for (const auto& bytes : broken) {
        EXPECT_FALSE(wav::Read(bytes));
    }
}

TEST_F(AudioTest, ClipsLoadFromWavFilesUnderTheAssetsRoot) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("holdout-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Sounds" / "Test");
    wav::Sound sound;
    sound.channels = 2;
    sound.frequency = 8000;
    // One second of stereo: 16000 values, of which the clip reports 8000, since it counts samples
    // per channel.
    sound.samples.assign(8000 * 2, 100);
    const std::vector<uint8_t> bytes = wav::Write(sound);
    std::ofstream(root / "Sounds" / "Test" / "Beep.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(root / "Sounds" / "Test" / "Broken.wav") << "not a sound";
    Resources::SetRoot(root);

    const auto clip = AudioClip::Load("Sounds/Test/Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), 8000);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(AudioClip::Load("Sounds/Test/Beep"), clip);  // shared
    EXPECT_EQ(AudioClip::Load("Sounds/Test/Broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/Test/Absent"), nullptr);
    EXPECT_EQ(AudioClip::Load("../Sounds"), nullptr);
    // One warning for each of the three failed loads above. The path that leaves the root is
    // refused like a damaged or an absent file.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    std::filesystem::remove_all(root);
}

// The build writes the game's sounds into the build tree; the loader finds them there.
TEST_F(AudioTest, TheGeneratedSoundsLoadAndAreNeitherSilentNorClipped) {
    const std::vector<std::string> paths = {
        "Sound/GunSounds/Python_Shoot",   "Sound/GunSounds/AK47_Shoot",      "Sound/GunSounds/Pump_Shoot",
        "Sound/GunSounds/SVD_Shoot",      "Sound/GunSounds/M134_Shoot",      "Sound/GunSounds/M32_Shoot",
        "Sound/GunSounds/Tesla_Shoot",    "Sound/GunSounds/Python_Reload",   "Sound/GunSounds/GunBulletEmpty",
        "Sound/Weapons/Grenades_Explose", "Sound/Zombie/s_zb_init_01",       "Sound/Zombie/s_partEx_splash01",
        "Sound/Hit/s_BulletFreeHitIron",  "Sound/Hit/s_BulletFreeHitGround", "Sound/Hit/s_BulletFreeHitWall",
        "Sound/UI/ClickNormal",           "Sound/Music/s_InBattle_Train",    "Sound/Music/s_InMap",
    };
    for (const std::string& path : paths) {
        const auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length(), 0.02f) << path;
        int peak = 0;
        size_t clipped = 0;
        for (const int16_t s : clip->data()) {
            // Widened to int first, because the absolute value of -32768 does not fit 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            clipped += std::abs(static_cast<int>(s)) >= 32767 ? 1 : 0;
        }
        EXPECT_GT(peak, 3000) << path;
        // A few peaks at full scale are allowed, but they must stay below one sample in a hundred.
        EXPECT_LT(clipped, clip->data().size() / 100) << path;
    }
    EXPECT_GE(AudioClip::Load("Sound/Music/s_InBattle_Train")->length(), 8.0f);
}

// The sound device ------------------------------------------------------------------------

// Restores the environment's audio driver after a test that changes it.
class DriverScope {
public:
    explicit DriverScope(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            // Copied into a string, because the pointer from getenv may no longer be valid after
            // the setenv below.
            saved = old;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // A variable that was not set is removed again instead of being left empty, which is why the
    // saved value is optional. The SDL hint is reset last, so that it follows the restored
    // environment.
    ~DriverScope() {
        if (saved) {
            setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

private:
    std::optional<std::string> saved;
};

TEST_F(AudioTest, WithoutASoundDeviceTheDummyDriverOpensAndNothingCrashesAfterClosing) {
    // No driver has this name, so opening it fails and the backend has to fall back. Declared
    // before the device, the scope is destroyed after it, and the environment changes back only
    // then.
    DriverScope scope("holdout-no-such-driver");
    SdlAudioBackend device;
    ASSERT_TRUE(device.Open(4));
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_TRUE(log.Contains("dummy audio driver"));
    auto clip = HalfSecond("Shot");
    AudioVoiceStart voice;
    // The voice holds a raw pointer, so the shared clip must live as long as the voice is used.
    voice.clip = clip.get();
    voice.pitch = 1.3f;
    device.Play(voice);
    device.Pause(0);
    device.Resume(0);
    device.SetVolume(0, 0.5f);
    device.Stop(0, AudioStopReason::Stopped);
    device.Close();
    EXPECT_FALSE(device.isOpen());
    // Calls on a closed device must do nothing, and a second Close is allowed too, so owners need
    // not track whether it is open.
    device.Play(voice);
    device.Stop(0, AudioStopReason::Stopped);
    device.StopAll();
    device.Close();
}

TEST_F(AudioTest, SourcesPlayThroughTheDeviceBackendAndAResetGoesBackToRecording) {
    DriverScope scope("dummy");
    ASSERT_TRUE(AudioMixer::UseDeviceBackend());
    EXPECT_EQ(AudioMixer::backend().name(), "sdl");
    EXPECT_EQ(AudioMixer::recording(), nullptr);
    AudioSource* source = Source("Gun", HalfSecond("Shot"));
    source->SetPitch(0.7f);
    source->Play();
    Frames(4, kStep);
    EXPECT_TRUE(source->isPlaying());
    // Reset while the scope still holds the dummy driver, so the device is given up before the
    // environment is restored. Later tests then find the recording backend again.
    Application::Reset();
    EXPECT_EQ(AudioMixer::backend().name(), "recording");
}

}  // namespace
