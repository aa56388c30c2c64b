/*
 * Converts between WAV bytes and a Sound of interleaved 16-bit samples. Read walks the chunks,
 * takes the sample layout from the format chunk and returns at the first data chunk, so the format
 * has to come before it. SampleAt brings each accepted sample type to 16 bits. On failure Read
 * returns no value and, if the caller passed a string, a reason. Write produces a 44-byte header
 * followed by 16-bit PCM.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::wav {

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;

// Built byte by byte, lowest first, so neither the machine's byte order nor the alignment of p
// matters. The caller makes sure that four bytes are there.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

std::optional<Sound> Fail(std::string* error, const char* reason) {
    if (error) {
        *error = reason;
    }
    return std::nullopt;
}

int16_t SampleAt(const uint8_t* p, uint16_t format, uint16_t bits) {
    if (format == kFormatFloat) {
        float value = 0.0f;
        std::memcpy(&value, p, sizeof value);
        // NaN would pass through the clamp and lround has no defined result for it, so non-finite
        // samples become silence.
        if (!std::isfinite(value)) {
            return 0;
        }
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767.
        return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            return static_cast<int16_t>((static_cast<int>(p[0]) - 128) << 8);
        case 16:
            return static_cast<int16_t>(U16(p));
        case 24:
            // Keeps the top two of three little-endian bytes and cuts off the lowest without
            // rounding; the 32-bit case below skips two bytes likewise.
            return static_cast<int16_t>(U16(p + 1));
        default:
            return static_cast<int16_t>(U16(p + 2));
    }
}
}  // namespace

std::optional<Sound> Read(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return Fail(error, "not a RIFF WAVE file");
    }
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t frequency = 0;
    uint16_t bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    // Requires a whole 8-byte chunk header, which also keeps the subtraction for the available
    // bytes from going below zero.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = U32(chunk + 4);
        const size_t bodyStart = at + 8;
        const size_t available = bytes.size() - bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 of the body, so a shorter chunk is refused
            // before they are touched.
            if (size < 16 || size > available) {
                return Fail(error, "broken format chunk");
            }
            const uint8_t* body = bytes.data() + bodyStart;
            format = U16(body);
            channels = U16(body + 2);
            frequency = U32(body + 4);
            bits = U16(body + 14);
            // The sub-format ends at byte 26. A shorter extensible chunk keeps its format code and
            // is turned down at the data chunk as unsupported.
            if (format == kFormatExtensible && size >= 26) {
                format = U16(body + 24);  // the sub-format's first two bytes
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                return Fail(error, "data before format");
            }
            const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floats = format == kFormatFloat && bits == 32;
            if (!pcm && !floats) {
                return Fail(error, "unsupported sample format");
            }
            // Refusing zero channels here, after the check on bits, keeps frameBytes above zero
            // for the division below.
            if (channels == 0 || channels > kMaxChannels || frequency == 0 || frequency > 384000) {
                return Fail(error, "unsupported channel count or rate");
            }
            // A truncated last chunk keeps the whole frames it has.
            const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
            // With 16-bit stereo, a stated size of 1000 and 403 bytes available, this gives 100
            // frames, or 200 samples, and the last 3 bytes are ignored.
            const size_t length = std::min<size_t>(size, available);
            const size_t frames = length / frameBytes;
            Sound sound;
            sound.channels = channels;
            sound.frequency = static_cast<int>(frequency);
            sound.samples.resize(frames * channels);
            const uint8_t* body = bytes.data() + bodyStart;
            for (size_t i = 0; i < sound.samples.size(); ++i) {
                sound.samples[i] = SampleAt(body + i * (bits / 8), format, bits);
            }
            return sound;
        }
        // Chunk bodies are padded to an even length, so a size of 5 advances by 6. Unknown chunks
        // are skipped this way, and one reaching past the end finishes the loop.
        at = bodyStart + size + (size & 1u);
    }
    return Fail(error, "no data chunk");
}

std::vector<uint8_t> Write(const Sound& sound) {
    // Two bytes per sample keep this even, so the data chunk needs no padding byte.
    const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes. One second
    // of 44100 Hz mono has 88200 data bytes and stores 88236.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint16_t>(sound.channels));
    Put32(out, static_cast<uint32_t>(sound.frequency));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, static_cast<uint32_t>(sound.frequency * sound.channels * 2));
    Put16(out, static_cast<uint16_t>(sound.channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (const int16_t sample : sound.samples) {
        Put16(out, static_cast<uint16_t>(sample));
    }
    return out;
}

}  // namespace engine::wav
