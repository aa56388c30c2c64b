/*
 * Makes immutable sound clips from sample data, WAV bytes or files, and hooks them into the
 * resource system. Load registers the loader and asks Resources, whose loader tries the asset file
 * and then its generated twin; both go through LoadFile, FromWav and Create. Create is the gate
 * that refuses bad formats, and the private constructor then trims the samples and assigns an id.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "BuildPaths.h"

namespace engine {

namespace {
// Atomic, so clips made on different threads still get distinct ids.
std::atomic<uint64_t> nextClipId{1};

// The generated sounds live in the build tree, not in the source assets.
std::filesystem::path GeneratedTwin(const std::filesystem::path& fileWithoutExtension) {
    const std::filesystem::path relative = fileWithoutExtension.lexically_relative(Resources::Root());
    // An empty result means the paths have no common base, and a leading \"..\" means the file is
    // outside the assets root; neither has a counterpart in the build tree.
    if (relative.empty() || *relative.begin() == "..") {
        return {};
    }
    return std::filesystem::path(HOLDOUT_GENERATED_ASSETS) / relative;
}

bool IsFile(const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    return std::filesystem::is_regular_file(file, error);
}
}  // namespace

// Members are initialised in the order of their declaration, so frameCount reads the size of
// samples before pcm moves them away. Keep that order in the header.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : clipName(std::move(name)),
      channelCount(channels),
      frequencyHz(frequency),
      frameCount(channels > 0 ? static_cast<int>(samples.size()) / channels : 0),
      pcm(std::move(samples)),
      clipId(nextClipId++) {
    // Cuts off an incomplete last frame: 7 samples in 2 channels make 3 frames, so 6 samples stay.
    pcm.resize(static_cast<size_t>(frameCount) * static_cast<size_t>(channelCount));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<int16_t> samples) {
    if (channels <= 0 || frequency <= 0) {
        Log::Warning("Audio clip '" + name + "' needs channels and a rate");
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
    std::string error;
    std::optional<wav::Sound> sound = wav::Read(bytes, &error);
    if (!sound) {
        Log::Warning("Audio clip '" + name + "' is not a readable WAV: " + error);
        return nullptr;
    }
    return Create(std::move(name), sound->channels, sound->frequency, std::move(sound->samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(bytes, file.stem().string());
}

void AudioClip::RegisterLoader() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Resources::RegisterLoader<AudioClip>([](const std::filesystem::path& fileWithoutExtension) -> std::shared_ptr<AudioClip> {
        std::filesystem::path file = fileWithoutExtension;
        // Appended, not set with replace_extension, which would cut a name containing a dot.
        file += ".wav";
        if (IsFile(file)) {
            return LoadFile(file);
        }
        if (std::filesystem::path generated = GeneratedTwin(fileWithoutExtension); !generated.empty()) {
            generated += ".wav";
            if (IsFile(generated)) {
                return LoadFile(generated);
            }
        }
        Log::Warning("Audio clip not found: " + file.string());
        return nullptr;
    });
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    RegisterLoader();
    return Resources::Load<AudioClip>(resourcePath);
}

}  // namespace engine
