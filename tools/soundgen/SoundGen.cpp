// soundgen: synthesises the game's sound effects and music loops into WAV files.
//   soundgen OUTPUT_DIR      writes OUTPUT_DIR/<Group>/<Name>.wav
// Every sound has its own fixed seed, so each build writes the same files.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Wav.h"
#include "tools/soundgen/Synth.h"

using namespace soundgen;

namespace {

// Weapons ------------------------------------------------------------------------------

struct ShotShape {
    float length;
    float crackHz;     // high-pass corner of the muzzle crack
    float crackTau;
    float bodyHz;      // low-pass corner of the blast
    float bodyTau;
    float thumpFrom;   // the low thump sweeps down between these
    float thumpTo;
    float thumpTau;
    float thumpGain;
    float tailTau;     // rumble after the shot
    float tailGain;
    float drive;
};

Buffer Shot(std::string_view name, const ShotShape& s) {
    Noise noise = Noise::Named(name);
    Biquad crack = Biquad::HighPass(s.crackHz);
    Biquad body = Biquad::LowPass(s.bodyHz);
    Biquad tail = Biquad::LowPass(700.0f);
    Oscillator thump;
    Buffer out(Samples(s.length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.White();
        const float sweep = s.thumpTo + (s.thumpFrom - s.thumpTo) * Decay(t, 0.03f);
        const float x = 0.7f * crack(n) * Decay(t, s.crackTau) + body(n) * Strike(t, 0.0008f, s.bodyTau) +
                        s.thumpGain * thump.Sine(sweep) * Decay(t, s.thumpTau) + s.tailGain * tail(n) * Strike(t, 0.02f, s.tailTau);
        out[i] = Soft(x, s.drive);
    }
    Finish(out);
    return out;
}

// Makes a buffer loop seamlessly by folding its last `overlap` seconds over its start.
Buffer Loop(Buffer sound, float overlap) {
    const size_t fold = Samples(overlap);
    const size_t keep = sound.size() - fold;
    for (size_t i = 0; i < fold; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fold);
        sound[i] = sound[i] * w + sound[keep + i] * (1.0f - w);
    }
    sound.resize(keep);
    return sound;
}

Buffer Rocket() {
    Noise noise = Noise::Named("Rocket");
    Biquad band = Biquad::BandPass(300.0f, 1.2f);
    Biquad rumble = Biquad::LowPass(180.0f);
    Oscillator thump;
    Buffer out(Samples(1.3f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        if (i % 32 == 0) {
            band.Tune(300.0f + 1400.0f * std::min(t / 0.9f, 1.0f), 1.2f);
        }
        const float n = noise.White();
        const float whoosh = band(n) * Envelope(t, 0.04f, 0.7f, 1.3f) * 2.0f;
        const float boom = thump.Sine(40.0f + 80.0f * Decay(t, 0.04f)) * Decay(t, 0.12f);
        out[i] = Soft(whoosh + boom + 0.8f * rumble(n) * Decay(t, 0.5f), 1.5f);
    }
    Finish(out);
    return out;
}

Buffer Flamethrower() {
    Noise noise = Noise::Named("Flamethrower");
    Biquad roar = Biquad::BandPass(500.0f, 0.8f);
    Biquad low = Biquad::LowPass(300.0f);
    Biquad crackle = Biquad::BandPass(2500.0f, 3.0f);
    Buffer out(Samples(2.1f));
    float spark = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        if (i % 32 == 0) {
            roar.Tune(450.0f + 150.0f * std::sin(kTwoPi * 0.7f * t) + 80.0f * std::sin(kTwoPi * 1.9f * t), 0.8f);
        }
        const float n = noise.White();
        if (noise.White() > 0.997f) {
            spark = noise.Range(0.5f, 1.0f);
        }
        spark *= 0.995f;
        out[i] = roar(n) * 1.6f + low(n) * 0.9f + crackle(n * spark) * 2.5f;
    }
    Finish(out, 0.9f, 0.0f);
    return Loop(std::move(out), 0.1f);
}

Buffer Laser() {
    Oscillator tone;
    Oscillator sub;
    Buffer out(Samples(0.35f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = 2400.0f * std::exp(-t * 5.2f) + 300.0f;
        out[i] = (tone.Sine(hz * (1.0f + 0.02f * std::sin(kTwoPi * 40.0f * t))) + 0.4f * sub.Square(hz * 0.5f)) * Decay(t, 0.12f);
    }
    Finish(out);
    return out;
}

// A dry mechanical click: a band of noise and a short metallic ping.
void Click(Buffer& out, Noise& noise, float at, float hz, float tau, float gain) {
    Biquad band = Biquad::BandPass(hz, 2.5f);
    Oscillator ping;
    const size_t start = Samples(at);
    const size_t length = Samples(tau * 8.0f);
    if (out.size() < start + length) {
        out.resize(start + length, 0.0f);
    }
    for (size_t i = 0; i < length; ++i) {
        const float t = TimeOf(i);
        out[start + i] += gain * (band(noise.White()) * 3.0f * Decay(t, tau) + 0.5f * ping.Sine(hz * 1.7f) * Decay(t, tau * 0.6f));
    }
}

// A sliding scrape between two frequencies.
void Slide(Buffer& out, Noise& noise, float at, float duration, float fromHz, float toHz, float gain) {
    Biquad band = Biquad::BandPass(fromHz, 1.5f);
    const size_t start = Samples(at);
    const size_t length = Samples(duration);
    if (out.size() < start + length) {
        out.resize(start + length, 0.0f);
    }
    for (size_t i = 0; i < length; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(length);
        if (i % 32 == 0) {
            band.Tune(fromHz + (toHz - fromHz) * u, 1.5f);
        }
        out[start + i] += gain * band(noise.White()) * 2.0f * std::sin(kPi * u);
    }
}

struct MechanicalStep {
    enum Kind { Clack, Scrape } kind;
    float at;
    float a;  // hz, or the scrape's start hz
    float b;  // tau, or the scrape's end hz
    float gain;
    float duration = 0.0f;
};

Buffer Mechanism(std::string_view name, const std::vector<MechanicalStep>& steps) {
    Noise noise = Noise::Named(name);
    Buffer out;
    for (const MechanicalStep& step : steps) {
        if (step.kind == MechanicalStep::Clack) {
            Click(out, noise, step.at, step.a, step.b, step.gain);
        } else {
            Slide(out, noise, step.at, step.duration, step.a, step.b, step.gain);
        }
    }
    out.resize(out.size() + Samples(0.05f), 0.0f);
    Finish(out, 0.85f);
    return out;
}

using M = MechanicalStep;

// Explosions ---------------------------------------------------------------------------

struct BlastShape {
    float length;
    float boomHz;
    float blastTau;
    float rumbleTau;
    float debris;      // crackles per second at the start
    float fire;        // gain of a roaring whoosh
    float ice;         // gain of crystal pings
};

Buffer Explosion(std::string_view name, const BlastShape& s) {
    Noise noise = Noise::Named(name);
    Biquad blast = Biquad::LowPass(5000.0f);
    Biquad rumble = Biquad::LowPass(140.0f);
    Biquad crackle = Biquad::BandPass(3000.0f, 2.0f);
    Biquad roar = Biquad::BandPass(400.0f, 0.7f);
    Oscillator boom;
    Buffer out(Samples(s.length));
    float spark = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        if (i % 32 == 0) {
            blast.Tune(200.0f + 4800.0f * Decay(t, 0.15f), 0.707f);
            roar.Tune(300.0f + 500.0f * Decay(t, 0.6f), 0.7f);
        }
        const float n = noise.White();
        const float chance = s.debris * Decay(t, 0.5f) / kRate;
        if ((noise.White() * 0.5f + 0.5f) < chance) {
            spark = noise.Range(0.4f, 1.0f);
        }
        spark *= 0.993f;
        float x = 1.4f * blast(n) * Strike(t, 0.002f, s.blastTau) + 1.2f * boom.Sine(s.boomHz * (1.0f + Decay(t, 0.08f))) * Decay(t, 0.35f) +
                  2.0f * rumble(n) * Strike(t, 0.05f, s.rumbleTau) + 1.5f * crackle(n * spark);
        x += s.fire * roar(n) * Strike(t, 0.08f, 0.6f);
        out[i] = Soft(x, 1.8f);
    }
    if (s.ice > 0.0f) {
        for (int k = 0; k < 24; ++k) {
            const float at = noise.Range(0.0f, s.length * 0.6f);
            const float hz = noise.Range(2000.0f, 6000.0f);
            Oscillator ping;
            const size_t start = Samples(at);
            for (size_t i = 0; start + i < out.size() && i < Samples(0.4f); ++i) {
                out[start + i] += s.ice * 0.3f * ping.Sine(hz) * Decay(TimeOf(i), 0.08f);
            }
        }
    }
    Finish(out);
    return out;
}

// Voices -------------------------------------------------------------------------------

struct VoiceShape {
    float length;
    float fromHz;      // the voice's pitch moves from here to toHz
    float toHz;
    float formant1;
    float formant2;
    float breath;      // noise in the voice
    float drive;
    float attack;
};

Buffer Voice(std::string_view name, const VoiceShape& s) {
    Noise noise = Noise::Named(name);
    Oscillator source;
    Oscillator sub;
    Biquad f1 = Biquad::BandPass(s.formant1, 4.0f);
    Biquad f2 = Biquad::BandPass(s.formant2, 5.0f);
    Biquad f3 = Biquad::BandPass(2500.0f, 6.0f);
    Biquad wobbleFilter = Biquad::LowPass(6.0f);
    Buffer out(Samples(s.length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float u = t / s.length;
        const float wobble = wobbleFilter(noise.White()) * 8.0f;
        const float hz = (s.fromHz + (s.toHz - s.fromHz) * u) * (1.0f + 0.06f * std::sin(kTwoPi * 3.3f * t) + 0.1f * wobble);
        if (i % 64 == 0) {
            // The mouth opens and closes: the vowel moves.
            const float open = 0.5f + 0.5f * std::sin(kPi * u);
            f1.Tune(s.formant1 * (0.8f + 0.4f * open), 4.0f);
            f2.Tune(s.formant2 * (0.9f + 0.2f * open), 5.0f);
        }
        const float raw = source.Saw(hz) + 0.4f * sub.Saw(hz * 0.5f) + s.breath * noise.White();
        const float voiced = 2.5f * f1(raw) + 1.6f * f2(raw) + 0.6f * f3(raw);
        out[i] = Soft(voiced * Envelope(t, s.attack, s.length * 0.35f, s.length), s.drive);
    }
    Finish(out);
    return out;
}

Buffer Thump(std::string_view name, float length, float hz, float dust) {
    Noise noise = Noise::Named(name);
    Biquad low = Biquad::LowPass(400.0f);
    Oscillator tone;
    Buffer out(Samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = tone.Sine(hz * (1.0f + 1.5f * Decay(t, 0.02f))) * Decay(t, 0.12f) + dust * low(noise.White()) * Decay(t, 0.15f);
    }
    Finish(out);
    return out;
}

// Impacts ------------------------------------------------------------------------------

Buffer Flesh(std::string_view name, float thumpHz) {
    Noise noise = Noise::Named(name);
    Biquad low = Biquad::LowPass(900.0f);
    Biquad wet = Biquad::BandPass(noise.Range(350.0f, 550.0f), 4.0f);
    Oscillator tone;
    Buffer out(Samples(0.28f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.White();
        out[i] = Soft(1.5f * low(n) * Strike(t, 0.002f, 0.04f) + tone.Sine(thumpHz * (1.0f + Decay(t, 0.02f))) * Decay(t, 0.06f) +
                          3.0f * wet(n) * Strike(t, 0.01f, 0.07f),
                      1.5f);
    }
    Finish(out);
    return out;
}

// Struck objects ring at inharmonic partials.
Buffer Struck(std::string_view name, float length, float baseHz, const std::vector<std::pair<float, float>>& partials,
              float noiseHz, float noiseTau, float noiseGain) {
    Noise noise = Noise::Named(name);
    Biquad band = Biquad::BandPass(noiseHz, 1.2f);
    std::vector<Oscillator> oscillators(partials.size());
    Buffer out(Samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float x = noiseGain * band(noise.White()) * Decay(t, noiseTau);
        for (size_t k = 0; k < partials.size(); ++k) {
            x += oscillators[k].Sine(baseHz * partials[k].first) * Decay(t, partials[k].second) / static_cast<float>(k + 1);
        }
        out[i] = x;
    }
    Finish(out);
    return out;
}

Buffer Concrete() {
    Noise noise = Noise::Named("Concrete");
    Biquad band = Biquad::BandPass(1800.0f, 0.8f);
    Biquad crumble = Biquad::LowPass(2500.0f);
    Buffer out(Samples(0.45f));
    float grit = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.White();
        if (t > 0.02f && noise.White() > 0.995f) {
            grit = noise.Range(0.2f, 0.6f) * Decay(t, 0.12f);
        }
        grit *= 0.99f;
        out[i] = 2.5f * band(n) * Strike(t, 0.001f, 0.035f) + crumble(n * grit) * 2.0f;
    }
    Finish(out);
    return out;
}

Buffer HeadShot() {
    Buffer out = Flesh("HeadShotBody", 90.0f);
    Noise noise = Noise::Named("HeadShot");
    Biquad crunch = Biquad::HighPass(3000.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] += 0.8f * crunch(noise.White()) * Decay(TimeOf(i), 0.02f);
    }
    Finish(out);
    return out;
}

// Interface ----------------------------------------------------------------------------

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

struct Blip {
    float at;
    float hz;
    float tau;
    float gain = 1.0f;
};

Buffer Blips(const std::vector<Blip>& blips, float square) {
    Buffer out;
    for (const Blip& blip : blips) {
        Oscillator tone;
        Oscillator edge;
        Buffer one(Samples(blip.tau * 4.0f));
        for (size_t i = 0; i < one.size(); ++i) {
            const float t = TimeOf(i);
            one[i] = blip.gain * ((1.0f - square) * tone.Sine(blip.hz) + square * edge.Square(blip.hz)) * Strike(t, 0.002f, blip.tau);
        }
        MixInto(out, one, Samples(blip.at), 1.0f);
    }
    Finish(out, 0.8f);
    return out;
}

// A short fanfare: an arpeggio of `notes` rising steps with a drum under the first.
Buffer Stinger(std::string_view name, int notes, int root) {
    static const int kSteps[] = {0, 3, 5, 7, 10, 12, 15, 17, 19, 22, 24};
    Buffer out;
    for (int k = 0; k < notes; ++k) {
        const float hz = Note(root + kSteps[k]);
        Oscillator a;
        Oscillator b;
        Biquad tone = Biquad::LowPass(2500.0f + 300.0f * k);
        const float length = k + 1 == notes ? 0.7f : 0.25f;
        Buffer one(Samples(length));
        for (size_t i = 0; i < one.size(); ++i) {
            const float t = TimeOf(i);
            one[i] = tone(a.Saw(hz) + b.Saw(hz * 1.005f)) * Envelope(t, 0.01f, length * 0.6f, length);
        }
        MixInto(out, one, Samples(0.09f * k), 0.6f);
    }
    MixInto(out, Thump(std::string(name) + "Drum", 0.4f, 60.0f, 0.5f), 0, 0.8f);
    Finish(out, 0.85f);
    return out;
}

Buffer Siren() {
    Oscillator tone;
    Oscillator edge;
    Buffer out(Samples(1.6f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = 750.0f + 200.0f * std::sin(kTwoPi * 1.25f * t - kPi / 2.0f);
        out[i] = (tone.Sine(hz) + 0.3f * edge.Triangle(hz * 2.0f)) * Envelope(t, 0.05f, 0.2f, 1.6f);
    }
    Finish(out, 0.8f);
    return out;
}

Buffer Heartbeat() {
    Buffer out(Samples(1.0f), 0.0f);
    MixInto(out, Thump("Beat1", 0.2f, 55.0f, 0.1f), 0, 1.0f);
    MixInto(out, Thump("Beat2", 0.2f, 50.0f, 0.1f), Samples(0.22f), 0.7f);
    out.resize(Samples(1.0f));
    Finish(out, 0.85f, 0.0f);
    return out;
}

// Music --------------------------------------------------------------------------------

// A circular buffer: notes that run past the end come round to the start, so it loops.
class Track {
public:
    Track(float bpm, int bars) : beatSeconds(60.0f / bpm), mix(Samples(beatSeconds * 4.0f * bars), 0.0f) {}

    float beat() const { return beatSeconds; }
    void Add(float atBeat, const Buffer& sound, float gain) {
        const size_t start = Samples(atBeat * beatSeconds);
        for (size_t i = 0; i < sound.size(); ++i) {
            mix[(start + i) % mix.size()] += sound[i] * gain;
        }
    }
    Buffer Master() {
        Buffer out = mix;
        for (float& s : out) {
            s = Soft(s, 1.3f);
        }
        Finish(out, 0.85f, 0.0f);
        return out;
    }

private:
    float beatSeconds;
    Buffer mix;
};

enum class Instrument { Bass, Arp, Pad, Bell, SoftPad };

Buffer Play(Instrument instrument, float hz, float seconds) {
    Oscillator a;
    Oscillator b;
    Biquad tone = Biquad::LowPass(instrument == Instrument::Bass ? 500.0f : instrument == Instrument::Arp ? 2400.0f : 1100.0f);
    const float tail = instrument == Instrument::Bell ? 1.2f : instrument == Instrument::Pad || instrument == Instrument::SoftPad ? 0.5f : 0.08f;
    Buffer out(Samples(seconds + tail));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float x = 0.0f;
        switch (instrument) {
            case Instrument::Bass:
                x = tone(a.Saw(hz) + 0.5f * b.Square(hz * 0.5f)) * Envelope(t, 0.005f, 0.06f, seconds + 0.05f);
                break;
            case Instrument::Arp:
                x = tone(a.Square(hz, 0.25f)) * Strike(t, 0.003f, 0.12f);
                break;
            case Instrument::Pad:
                x = tone(a.Saw(hz * 0.996f) + b.Saw(hz * 1.004f)) * Envelope(t, 0.25f, 0.45f, seconds + 0.4f);
                break;
            case Instrument::Bell:
                x = (a.Sine(hz) + 0.3f * b.Sine(hz * 2.76f)) * Strike(t, 0.004f, 0.5f);
                break;
            case Instrument::SoftPad:
                x = (a.Triangle(hz) + 0.5f * b.Sine(hz * 2.0f)) * Envelope(t, 0.8f, 0.5f, seconds + 0.45f);
                break;
        }
        out[i] = x;
    }
    return out;
}

Buffer Kick() {
    Oscillator tone;
    Buffer out(Samples(0.3f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = tone.Sine(45.0f + 90.0f * Decay(t, 0.03f)) * Decay(t, 0.14f);
    }
    return out;
}

Buffer Snare(std::string_view name) {
    Noise noise = Noise::Named(name);
    Biquad band = Biquad::BandPass(1900.0f, 0.9f);
    Oscillator tone;
    Buffer out(Samples(0.25f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = 1.6f * band(noise.White()) * Decay(t, 0.09f) + 0.5f * tone.Sine(190.0f) * Decay(t, 0.04f);
    }
    return out;
}

Buffer Hat(std::string_view name, float tau) {
    Noise noise = Noise::Named(name);
    Biquad high = Biquad::HighPass(7000.0f);
    Buffer out(Samples(tau * 6.0f));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = high(noise.White()) * Decay(TimeOf(i), tau);
    }
    return out;
}

// Chords as semitones from A4: root first.
using Chord = std::vector<int>;

Buffer BattleMusic() {
    Track track(120.0f, 8);
    const std::vector<Chord> bars = {{0, 3, 7}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {0, 3, 7}, {0, 3, 7}, {-4, 0, 3}, {-5, -1, 2}};
    const Buffer kick = Kick();
    const Buffer snare = Snare("BattleSnare");
    const Buffer hat = Hat("BattleHat", 0.02f);
    for (int bar = 0; bar < 8; ++bar) {
        const float start = bar * 4.0f;
        const Chord& chord = bars[static_cast<size_t>(bar)];
        track.Add(start, kick, 0.9f);
        track.Add(start + 2.0f, kick, 0.9f);
        if (bar % 2 == 1) {
            track.Add(start + 3.5f, kick, 0.6f);
        }
        track.Add(start + 1.0f, snare, 0.5f);
        track.Add(start + 3.0f, snare, 0.5f);
        for (int eighth = 0; eighth < 8; ++eighth) {
            track.Add(start + eighth * 0.5f, hat, eighth % 2 == 1 ? 0.25f : 0.12f);
            track.Add(start + eighth * 0.5f, Play(Instrument::Bass, Note(chord[0] - 36), track.beat() * 0.45f), 0.35f);
        }
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const int step = chord[static_cast<size_t>(sixteenth % 3)] + (sixteenth % 6 >= 3 ? 12 : 0);
            track.Add(start + sixteenth * 0.25f, Play(Instrument::Arp, Note(step - 12), 0.1f), 0.08f);
        }
        for (const int tone : chord) {
            track.Add(start, Play(Instrument::Pad, Note(tone - 12), track.beat() * 4.0f), 0.07f);
        }
    }
    return track.Master();
}

Buffer MapMusic() {
    Track track(90.0f, 8);
    const std::vector<Chord> bars = {{5, 8, 12}, {1, 5, 8}, {8, 12, 15}, {3, 7, 10}, {5, 8, 12}, {1, 5, 8}, {-2, 1, 5}, {0, 4, 7}};
    const Buffer shaker = Hat("MapShaker", 0.03f);
    for (int bar = 0; bar < 8; ++bar) {
        const float start = bar * 4.0f;
        const Chord& chord = bars[static_cast<size_t>(bar)];
        for (const int tone : chord) {
            track.Add(start, Play(Instrument::SoftPad, Note(tone - 12), track.beat() * 4.0f), 0.12f);
        }
        track.Add(start, Play(Instrument::Bass, Note(chord[0] - 24), track.beat() * 3.5f), 0.2f);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int step = chord[static_cast<size_t>((eighth * 2) % 3)] + (eighth >= 4 ? 12 : 0);
            track.Add(start + eighth * 0.5f, Play(Instrument::Bell, Note(step), 0.2f), eighth % 2 == 0 ? 0.12f : 0.07f);
            track.Add(start + eighth * 0.5f + 0.25f, shaker, 0.05f);
        }
    }
    return track.Master();
}

// The catalogue ------------------------------------------------------------------------

struct Sound {
    std::string path;  // under Sounds/, without .wav
    std::function<Buffer()> make;
};

std::vector<Sound> Catalogue() {
    std::vector<Sound> sounds = {
        {"Weapons/Shot_Pistol", [] { return Shot("Pistol", {0.35f, 3000, 0.010f, 4000, 0.035f, 180, 60, 0.05f, 0.6f, 0.12f, 0.4f, 1.6f}); }},
        {"Weapons/Shot_Rifle", [] { return Shot("Rifle", {0.45f, 3500, 0.012f, 5000, 0.045f, 150, 55, 0.06f, 0.7f, 0.16f, 0.5f, 1.8f}); }},
        {"Weapons/Shot_Shotgun", [] { return Shot("Shotgun", {0.8f, 2000, 0.015f, 1800, 0.10f, 120, 40, 0.10f, 1.0f, 0.25f, 0.8f, 2.2f}); }},
        {"Weapons/Shot_Sniper", [] { return Shot("Sniper", {1.3f, 4500, 0.008f, 3500, 0.06f, 140, 45, 0.09f, 0.9f, 0.45f, 0.9f, 2.0f}); }},
        {"Weapons/Shot_MachineGun", [] { return Shot("MachineGun", {0.2f, 3200, 0.008f, 4200, 0.025f, 160, 60, 0.04f, 0.5f, 0.06f, 0.3f, 1.7f}); }},
        {"Weapons/Shot_Rocket", Rocket},
        {"Weapons/Shot_Flamethrower", Flamethrower},
        {"Weapons/Shot_Laser", Laser},
        {"Weapons/Reload_Pistol", [] {
             return Mechanism("ReloadPistol", {{M::Clack, 0.05f, 3000, 0.008f, 0.6f}, {M::Scrape, 0.12f, 1500, 900, 0.3f, 0.12f},
                                               {M::Clack, 0.55f, 1800, 0.015f, 1.0f}, {M::Scrape, 0.8f, 1200, 2200, 0.4f, 0.1f},
                                               {M::Clack, 0.92f, 2600, 0.010f, 0.9f}});
         }},
        {"Weapons/Reload_Rifle", [] {
             return Mechanism("ReloadRifle", {{M::Clack, 0.05f, 2500, 0.010f, 0.7f}, {M::Scrape, 0.15f, 1300, 700, 0.35f, 0.18f},
                                              {M::Clack, 0.75f, 1500, 0.020f, 1.0f}, {M::Clack, 0.8f, 2200, 0.008f, 0.5f},
                                              {M::Scrape, 1.15f, 900, 1800, 0.5f, 0.15f}, {M::Clack, 1.3f, 2000, 0.012f, 1.0f}});
         }},
        {"Weapons/Reload_Shotgun", [] {
             return Mechanism("ReloadShotgun", {{M::Clack, 0.05f, 1600, 0.015f, 0.8f}, {M::Clack, 0.4f, 1700, 0.015f, 0.8f},
                                                {M::Scrape, 0.8f, 700, 1400, 0.6f, 0.12f}, {M::Clack, 0.93f, 1200, 0.02f, 1.0f},
                                                {M::Scrape, 1.0f, 1400, 700, 0.6f, 0.12f}, {M::Clack, 1.13f, 1500, 0.02f, 1.0f}});
         }},
        {"Weapons/Reload_Sniper", [] {
             return Mechanism("ReloadSniper", {{M::Clack, 0.05f, 2200, 0.012f, 0.8f}, {M::Scrape, 0.12f, 1000, 1800, 0.5f, 0.2f},
                                               {M::Clack, 0.35f, 2800, 0.010f, 0.9f}, {M::Scrape, 0.6f, 1800, 1000, 0.5f, 0.2f},
                                               {M::Clack, 0.82f, 1900, 0.015f, 1.0f}});
         }},
        {"Weapons/Reload_MachineGun", [] {
             std::vector<MechanicalStep> steps = {{M::Clack, 0.05f, 1400, 0.02f, 1.0f}, {M::Scrape, 0.2f, 800, 600, 0.4f, 0.3f}};
             for (int link = 0; link < 8; ++link) {
                 steps.push_back({M::Clack, 0.6f + 0.06f * link, 3000.0f + 200.0f * (link % 3), 0.006f, 0.4f});
             }
             steps.push_back({M::Clack, 1.3f, 1300, 0.025f, 1.0f});
             steps.push_back({M::Clack, 1.6f, 2200, 0.012f, 0.9f});
             return Mechanism("ReloadMachineGun", steps);
         }},
        {"Weapons/Reload_Rocket", [] {
             return Mechanism("ReloadRocket", {{M::Scrape, 0.05f, 500, 300, 0.6f, 0.4f}, {M::Clack, 0.6f, 700, 0.04f, 1.0f},
                                               {M::Clack, 0.9f, 1500, 0.015f, 0.7f}});
         }},
        {"Weapons/Empty_Click", [] { return Mechanism("EmptyClick", {{M::Clack, 0.0f, 4000, 0.005f, 1.0f}, {M::Clack, 0.03f, 2500, 0.004f, 0.3f}}); }},
        {"Explosions/Explosion_Grenade", [] { return Explosion("Grenade", {1.8f, 55, 0.25f, 0.8f, 400, 0.0f, 0.0f}); }},
        {"Explosions/Explosion_Rocket", [] { return Explosion("RocketBlast", {2.2f, 45, 0.35f, 1.1f, 500, 0.3f, 0.0f}); }},
        {"Explosions/Explosion_Fire", [] { return Explosion("FireBlast", {1.8f, 60, 0.2f, 0.6f, 900, 1.6f, 0.0f}); }},
        {"Explosions/Explosion_Ice", [] { return Explosion("IceBlast", {1.6f, 70, 0.15f, 0.4f, 200, 0.0f, 1.0f}); }},
        {"Explosions/Explosion_Small", [] { return Explosion("SmallBlast", {0.9f, 80, 0.12f, 0.3f, 300, 0.0f, 0.0f}); }},
        {"Zombies/Groan_01", [] { return Voice("Groan1", {1.4f, 90, 75, 550, 1100, 0.25f, 2.5f, 0.15f}); }},
        {"Zombies/Groan_02", [] { return Voice("Groan2", {1.1f, 105, 95, 650, 1250, 0.3f, 2.8f, 0.1f}); }},
        {"Zombies/Groan_03", [] { return Voice("Groan3", {1.7f, 70, 80, 480, 950, 0.2f, 2.2f, 0.25f}); }},
        {"Zombies/Groan_04", [] { return Voice("Groan4", {0.9f, 125, 100, 700, 1300, 0.35f, 3.0f, 0.08f}); }},
        {"Zombies/Attack", [] { return Voice("Attack", {0.55f, 170, 140, 800, 1500, 0.6f, 4.0f, 0.03f}); }},
        {"Zombies/Death_01", [] { return Voice("Death1", {1.3f, 150, 55, 600, 1100, 0.3f, 2.5f, 0.05f}); }},
        {"Zombies/Death_02", [] { return Voice("Death2", {1.0f, 180, 70, 700, 1300, 0.4f, 3.0f, 0.04f}); }},
        {"Zombies/Boss_Roar", [] { return Voice("BossRoar", {2.3f, 60, 50, 420, 850, 0.5f, 4.5f, 0.2f}); }},
        {"Zombies/Troll_Step", [] { return Thump("TrollStep", 0.5f, 45.0f, 0.6f); }},
        {"Hits/Hit_Flesh_01", [] { return Flesh("Flesh1", 110.0f); }},
        {"Hits/Hit_Flesh_02", [] { return Flesh("Flesh2", 95.0f); }},
        {"Hits/Hit_Flesh_03", [] { return Flesh("Flesh3", 125.0f); }},
        {"Hits/Hit_Metal", [] { return Struck("Metal", 0.8f, 720.0f, {{1.0f, 0.35f}, {1.59f, 0.25f}, {2.14f, 0.2f}, {2.78f, 0.15f}, {3.41f, 0.1f}}, 4000.0f, 0.01f, 1.0f); }},
        {"Hits/Hit_Wood", [] { return Struck("Wood", 0.3f, 260.0f, {{1.0f, 0.06f}, {2.4f, 0.04f}, {3.9f, 0.03f}}, 1200.0f, 0.03f, 2.0f); }},
        {"Hits/Hit_Concrete", Concrete},
        {"Hits/HeadShot", HeadShot},
        {"UI/Click", [] { return Blips({{0.0f, 1800.0f, 0.012f}, {0.0f, 900.0f, 0.02f, 0.5f}}, 0.0f); }},
        {"UI/Back", [] { return Blips({{0.0f, 900.0f, 0.03f}, {0.07f, 600.0f, 0.04f}}, 0.2f); }},
        {"UI/Tick", [] { return Blips({{0.0f, 2200.0f, 0.01f}, {0.1f, 2200.0f, 0.01f}, {0.2f, 2200.0f, 0.01f}}, 0.6f); }},
        {"UI/Coin", [] { return Blips({{0.0f, 988.0f, 0.05f}, {0.08f, 1319.0f, 0.25f}}, 0.3f); }},
        {"UI/Buy", [] { return Blips({{0.0f, Note(15), 0.05f}, {0.06f, Note(19), 0.05f}, {0.12f, Note(22), 0.05f}, {0.18f, Note(27), 0.3f}}, 0.2f); }},
        {"UI/Error", [] { return Blips({{0.0f, 200.0f, 0.08f}, {0.12f, 180.0f, 0.1f}}, 0.9f); }},
        {"UI/Gift", [] {
             std::vector<Blip> blips;
             for (int k = 0; k < 6; ++k) {
                 blips.push_back({0.06f * k, Note(12 + 2 * k + (k > 2 ? 1 : 0)), k == 5 ? 0.4f : 0.06f});
             }
             return Blips(blips, 0.1f);
         }},
        {"UI/Unlock", [] { return Blips({{0.0f, Note(3), 0.5f}, {0.0f, Note(7), 0.5f}, {0.0f, Note(10), 0.5f}, {0.15f, Note(15), 0.6f}}, 0.4f); }},
        {"UI/Wave_Alert", Siren},
        {"UI/LowHealth", Heartbeat},
        {"Music/Battle", BattleMusic},
        {"Music/Map", MapMusic},
    };
    const char* const announcers[] = {"MultiKill", "MegaKill", "KillingSpree", "Unstoppable", "Rampage", "Dominating", "Massacre", "Godlike"};
    for (int k = 0; k < 8; ++k) {
        const std::string name = announcers[k];
        sounds.push_back({"Announcer/" + name, [name, k] { return Stinger(name, 3 + k, -9 + k); }});
    }
    for (int k = 1; k <= 6; ++k) {
        const std::string name = "s_player_hit0" + std::to_string(k);
        const float pitch = 120.0f + 12.0f * k;
        sounds.push_back({"Player/" + name, [name, pitch] {
                              Buffer grunt = Voice(name, {0.3f, pitch * 1.2f, pitch, 600.0f, 1100.0f, 0.3f, 2.0f, 0.02f});
                              MixInto(grunt, Thump(name + "Thump", 0.2f, 90.0f, 0.8f), 0, 0.5f);
                              Finish(grunt);
                              return grunt;
                          }});
    }
    return sounds;
}

bool WriteSound(const std::filesystem::path& file, const Buffer& sound) {
    engine::wav::Sound out;
    out.channels = 1;
    out.frequency = kRate;
    out.samples.resize(sound.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(sound[i], -1.0f, 1.0f) * 32767.0f));
    }
    const std::vector<uint8_t> bytes = engine::wav::Write(out);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(stream);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    const std::filesystem::path folder = argv[1];
    const std::vector<Sound> sounds = Catalogue();
    for (const Sound& sound : sounds) {
        if (!WriteSound(folder / (sound.path + ".wav"), sound.make())) {
            std::fprintf(stderr, "soundgen: could not write %s\n", sound.path.c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soundgen: %zu sounds in %.2f s\n", sounds.size(), seconds);
    return 0;
}
