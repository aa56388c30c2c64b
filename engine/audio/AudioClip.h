#pragma once
// A sound in memory: 16-bit frames at a rate, from a WAV file or made in code.
// Clips are never changed once made, so sources and the mixer share them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The clip at a resource path ("Sounds/Weapons/Shot_Pistol" is Sounds/Weapons/Shot_Pistol.wav
    // under the assets root, or else under the build's generated assets), shared through
    // Resources; nullptr (with a warning) when missing, refused or not a WAV it can read.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name);
    // Interleaved frames of `channels` samples each.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<int16_t> samples);
    // Makes Resources::Load<AudioClip> work; Load and the audio components call it themselves.
    static void RegisterLoader();

    const std::string& name() const { return clipName; }
    // Seconds at pitch 1.
    float length() const { return frequencyHz > 0 ? static_cast<float>(frameCount) / static_cast<float>(frequencyHz) : 0.0f; }
    // Frames (samples per channel).
    int samples() const { return frameCount; }
    int channels() const { return channelCount; }
    int frequency() const { return frequencyHz; }
    const std::vector<int16_t>& data() const { return pcm; }
    // Unique for the life of the process, so backends can cache what they make of a clip.
    uint64_t id() const { return clipId; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

    std::string clipName;
    int channelCount = 1;
    int frequencyHz = 0;
    int frameCount = 0;
    std::vector<int16_t> pcm;
    uint64_t clipId = 0;
};

}  // namespace engine
