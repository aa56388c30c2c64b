#pragma once
// RIFF WAVE reading and writing, 16-bit in memory. Free of engine dependencies, so the
// sound generator in tools/ builds it too.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::wav {

struct Sound {
    int channels = 1;
    int frequency = 22050;
    std::vector<int16_t> samples;  // interleaved frames

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// Reads PCM of 8, 16, 24 or 32 bits and 32-bit float; none (with the reason) otherwise.
std::optional<Sound> Read(std::span<const uint8_t> bytes, std::string* error = nullptr);
// A 16-bit PCM file.
std::vector<uint8_t> Write(const Sound& sound);

}  // namespace engine::wav
