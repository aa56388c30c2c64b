#pragma once
// Small signal-building blocks for the sound generator: seeded noise, oscillators,
// envelopes and filters over float buffers at one sample rate.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

using Buffer = std::vector<float>;

inline size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }
inline float TimeOf(size_t i) { return static_cast<float>(i) / kRate; }

// xorshift64*: the same stream for the same seed on every machine.
class Noise {
public:
    explicit Noise(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    static Noise Named(std::string_view name) {
        uint64_t hash = 1469598103934665603ull;  // FNV-1a
        for (const char c : name) {
            hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        }
        return Noise(hash);
    }
    uint64_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ull;
    }
    // Uniform in [-1, 1).
    float White() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 23) - 1.0f; }
    float Range(float low, float high) { return low + (high - low) * (White() * 0.5f + 0.5f); }

private:
    uint64_t state;
};

// Robert Bristow-Johnson's biquad forms.
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.707f) { return Make(hz, q, 0); }
    static Biquad HighPass(float hz, float q = 0.707f) { return Make(hz, q, 1); }
    static Biquad BandPass(float hz, float q = 1.0f) { return Make(hz, q, 2); }

    // Retunes without clearing the state, for sweeps.
    void Tune(float hz, float q) { *this = Make(hz, q, kind, z1, z2); }
    float operator()(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

private:
    static Biquad Make(float hz, float q, int kind, float z1 = 0.0f, float z2 = 0.0f) {
        hz = std::clamp(hz, 10.0f, kRate * 0.45f);
        const float w = kTwoPi * hz / kRate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        const float a0 = 1.0f + alpha;
        Biquad f;
        f.kind = kind;
        if (kind == 0) {
            f.b0 = (1.0f - c) / 2.0f / a0;
            f.b1 = (1.0f - c) / a0;
            f.b2 = f.b0;
        } else if (kind == 1) {
            f.b0 = (1.0f + c) / 2.0f / a0;
            f.b1 = -(1.0f + c) / a0;
            f.b2 = f.b0;
        } else {
            f.b0 = alpha / a0;
            f.b1 = 0.0f;
            f.b2 = -alpha / a0;
        }
        f.a1 = -2.0f * c / a0;
        f.a2 = (1.0f - alpha) / a0;
        f.z1 = z1;
        f.z2 = z2;
        return f;
    }

    int kind = 0;
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float z1 = 0.0f, z2 = 0.0f;
};

// A phase-accumulating oscillator; the frequency may change every sample.
class Oscillator {
public:
    float Sine(float hz) { return std::sin(kTwoPi * Advance(hz)); }
    float Saw(float hz) { return 2.0f * Advance(hz) - 1.0f; }
    float Square(float hz, float duty = 0.5f) { return Advance(hz) < duty ? 1.0f : -1.0f; }
    float Triangle(float hz) {
        const float p = Advance(hz);
        return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    }

private:
    float Advance(float hz) {
        const float p = phase;
        phase += hz / kRate;
        phase -= std::floor(phase);
        return p;
    }
    float phase = 0.0f;
};

// 1 at the start, falling by e every `tau` seconds.
inline float Decay(float t, float tau) { return std::exp(-t / tau); }
// Rises linearly over `attack`, then decays.
inline float Strike(float t, float attack, float tau) { return t < attack ? t / attack : Decay(t - attack, tau); }
// Linear attack, hold at 1, linear release to 0 at `length`.
inline float Envelope(float t, float attack, float release, float length) {
    if (t < 0.0f || t > length) {
        return 0.0f;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::min(1.0f, (length - t) / release);
}
inline float Soft(float x, float drive) { return std::tanh(x * drive) / std::tanh(drive); }

inline void MixInto(Buffer& into, const Buffer& sound, size_t offset, float gain) {
    if (into.size() < offset + sound.size()) {
        into.resize(offset + sound.size(), 0.0f);
    }
    for (size_t i = 0; i < sound.size(); ++i) {
        into[offset + i] += sound[i] * gain;
    }
}

// Scales to the peak, and fades the last milliseconds so nothing ends on a click.
inline void Finish(Buffer& sound, float peak = 0.9f, float fadeSeconds = 0.01f) {
    float top = 0.0f;
    for (const float s : sound) {
        top = std::max(top, std::fabs(s));
    }
    if (top <= 0.0f) {
        return;
    }
    const float gain = peak / top;
    const size_t fade = std::min(sound.size(), Samples(fadeSeconds));
    for (size_t i = 0; i < sound.size(); ++i) {
        const size_t left = sound.size() - i;
        const float tail = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
        sound[i] *= gain * tail;
    }
}

}  // namespace soundgen
