// soundgen: synthesises the game's sound effects and music loops into WAV files, one for each
// "sound" and "music" row of the effect table, at the row's path.
//   soundgen EFFECT_TABLE OUTPUT_DIR      writes OUTPUT_DIR/<path>.wav
// A row no recipe knows fails the build. Every sound has its own fixed seed, so each build
// writes the same files.

#include <algorithm>
#include <cctype>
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
    // In seconds. ShotOf fills this struct by position, so a field added or moved here shifts the
    // numbers of its recipes.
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

// Layers three filtered copies of one noise with a falling sine, then bends the sum through Soft.
// The filters share one noise sample per step; giving each its own draw would change the sound of
// every gun built on this.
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
        // The factor scales the distance between the two pitches. A shotgun goes from 40 + 80 * 1
        // = 120 Hz at a factor of 1 towards 40 Hz as it dies away.
        const float sweep = s.thumpTo + (s.thumpFrom - s.thumpTo) * Decay(t, 0.03f);
        const float x = 0.7f * crack(n) * Decay(t, s.crackTau) + body(n) * Strike(t, 0.0008f, s.bodyTau) +
                        s.thumpGain * thump.Sine(sweep) * Decay(t, s.thumpTau) + s.tailGain * tail(n) * Strike(t, 0.02f, s.tailTau);
        out[i] = Soft(x, s.drive);
    }
    Finish(out);
    return out;
}

Buffer Rocket(std::string_view name) {
    Noise noise = Noise::Named(name);
    Biquad band = Biquad::BandPass(300.0f, 1.2f);
    Biquad rumble = Biquad::LowPass(180.0f);
    Oscillator thump;
    Buffer out(Samples(1.3f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The filter is retuned once in 32 samples, not on each, to save work. Sample 0 is
        // included. The centre is 1000 Hz at 0.45 s and reaches 1700 Hz at 0.9 s, where min holds
        // it for the rest.
        if (i % 32 == 0) {
            band.Tune(300.0f + 1400.0f * std::min(t / 0.9f, 1.0f), 1.2f);
        }
        const float n = noise.White();
        const float whoosh = band(n) * Envelope(t, 0.04f, 0.7f, 1.3f) * 2.0f;
        // The boom's pitch falls from 120 Hz at a factor of 1 to 40 Hz.
        const float boom = thump.Sine(40.0f + 80.0f * Decay(t, 0.04f)) * Decay(t, 0.12f);
        out[i] = Soft(whoosh + boom + 0.8f * rumble(n) * Decay(t, 0.5f), 1.5f);
    }
    Finish(out);
    return out;
}

// Uses no noise, so it takes no name: the same topHz gives the same samples.
Buffer Laser(float topHz) {
    Oscillator tone;
    Oscillator sub;
    Buffer out(Samples(0.35f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // With a topHz of 2400 the pitch starts at 2700 Hz and is near 690 Hz at the end, 0.35 s
        // later. The added 300 keeps it from sinking to nothing.
        const float hz = topHz * std::exp(-t * 5.2f) + 300.0f;
        // The sine wavers by 2 percent, 40 times a second; the square an octave below follows the
        // plain pitch without the waver.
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
    // Eight times tau leaves the click room to die away: a tau of 0.015 gives 0.12 s.
    const size_t length = Samples(tau * 8.0f);
    // The buffer grows only when the click would pass its end, and the new part is zero because
    // the loop below adds to what is there. Clicks may therefore overlap and come in any time
    // order.
    if (out.size() < start + length) {
        out.resize(start + length, 0.0f);
    }
    for (size_t i = 0; i < length; ++i) {
        const float t = TimeOf(i);
        // The ping sits at 1.7 times the band's centre and dies sooner than the noise, with 0.6 of
        // its tau.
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
        // Runs from 0 to just under 1. A length of 0 never enters the loop, so the division is not
        // reached.
        const float u = static_cast<float>(i) / static_cast<float>(length);
        if (i % 32 == 0) {
            band.Tune(fromHz + (toHz - fromHz) * u, 1.5f);
        }
        // The half sine starts at 0, peaks in the middle and returns almost to 0, so the scrape
        // has no hard edge at either end.
        out[start + i] += gain * band(noise.White()) * 2.0f * std::sin(kPi * u);
    }
}

// One struct serves both kinds so that a mechanism can be written as a single list; Mechanism
// reads a and b by kind.
struct MechanicalStep {
    enum Kind { Clack, Scrape } kind;
    float at;
    float a;  // hz, or the scrape's start hz
    float b;  // tau, or the scrape's end hz
    float gain;
    // Only a Scrape reads this. It stands last with a default so that a Clack can leave it out; a
    // Scrape left at 0 adds no sound.
    float duration = 0.0f;
};

// Renders the steps one after another into a buffer that starts empty and grows to the latest end.
// They share one noise generator, so inserting or reordering steps changes the noise of those
// after them, even where their times stay the same.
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
    // Adds 0.05 s of silence behind the last step.
    out.resize(out.size() + Samples(0.05f), 0.0f);
    Finish(out, 0.85f);
    return out;
}

using M = MechanicalStep;

// Explosions ---------------------------------------------------------------------------

struct BlastShape {
    // In seconds. As with ShotShape, the recipes fill these fields by position.
    float length;
    // The pitch the boom settles on. It starts at up to twice this, so 55 begins near 110 Hz.
    float boomHz;
    float blastTau;
    float rumbleTau;
    float debris;      // crackles per second at the start
    float fire;        // gain of a roaring whoosh
    float ice;         // gain of crystal pings
};

// Sums a blast, a sine boom, a rumble, random crackles and a roar, then adds the ice pings on top.
// One generator feeds all the random choices, so their order in the loop is part of the result.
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
            // The blast's corner closes from 5000 Hz towards 200 Hz, so the sound grows duller as
            // it fades; the roar's centre drops from 800 Hz towards 300 Hz.
            blast.Tune(200.0f + 4800.0f * Decay(t, 0.15f), 0.707f);
            roar.Tune(300.0f + 500.0f * Decay(t, 0.6f), 0.7f);
        }
        const float n = noise.White();
        // Turns crackles per second into the chance for a single sample. Dividing by the rate
        // keeps the density the same if kRate changes.
        const float chance = s.debris * Decay(t, 0.5f) / kRate;
        // Scaling by 0.5 and adding 0.5 maps -1..1 onto 0..1, the range a chance is compared in.
        // This is a second draw, apart from n, so crackles do not follow the blast's own noise.
        if ((noise.White() * 0.5f + 0.5f) < chance) {
            spark = noise.Range(0.4f, 1.0f);
        }
        // The spark loses 0.7 percent a sample, which halves it in about 99 samples. A new spark
        // replaces the old level and does not add to it.
        spark *= 0.993f;
        // The noise is scaled by the spark before it enters the crackle filter, so the filter can
        // ring on for a moment after a spark.
        float x = 1.4f * blast(n) * Strike(t, 0.002f, s.blastTau) + 1.2f * boom.Sine(s.boomHz * (1.0f + Decay(t, 0.08f))) * Decay(t, 0.35f) +
                  2.0f * rumble(n) * Strike(t, 0.05f, s.rumbleTau) + 1.5f * crackle(n * spark);
        // At a fire of 0 the roar adds nothing.
        x += s.fire * roar(n) * Strike(t, 0.08f, 0.6f);
        out[i] = Soft(x, 1.8f);
    }
    // The pings come after the main loop and so skip Soft and stay clear. Their draws are also the
    // last ones, so the ice setting leaves the noise of the other layers unchanged.
    if (s.ice > 0.0f) {
        for (int k = 0; k < 24; ++k) {
            // Pings begin in the first 60 percent of the sound: within 0.96 s for a length of 1.6.
            const float at = noise.Range(0.0f, s.length * 0.6f);
            const float hz = noise.Range(2000.0f, 6000.0f);
            Oscillator ping;
            const size_t start = Samples(at);
            // Stops at the end of the buffer or after 0.4 s, whichever comes first, so a late ping
            // is cut and the length stays as asked.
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
    // In seconds, and above zero, since Voice divides by it. Recipes fill these fields by position
    // too.
    float length;
    float fromHz;      // the voice's pitch moves from here to toHz
    float toHz;
    float formant1;
    float formant2;
    float breath;      // noise in the voice
    float drive;
    float attack;
};

// Works like a throat and mouth: two sawtooth waves and breath noise make the raw buzz, and three
// band filters side by side shape it into a vowel. The pitch glides in a straight line over the
// length, with a regular and a random waver on top.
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
        // A 6 Hz low-pass leaves only a slow drift of the noise. Little of its level survives such
        // a low corner, and the factor of 8 raises it again.
        const float wobble = wobbleFilter(noise.White()) * 8.0f;
        const float hz = (s.fromHz + (s.toHz - s.fromHz) * u) * (1.0f + 0.06f * std::sin(kTwoPi * 3.3f * t) + 0.1f * wobble);
        if (i % 64 == 0) {
            // The mouth opens and closes: the vowel moves.
            const float open = 0.5f + 0.5f * std::sin(kPi * u);
            // Over the sound, open goes from 0.5 up to 1 and back. The first formant therefore
            // starts at its given value, rises to 1.2 times that and returns; the second rises to
            // 1.1 times.
            f1.Tune(s.formant1 * (0.8f + 0.4f * open), 4.0f);
            f2.Tune(s.formant2 * (0.9f + 0.2f * open), 5.0f);
        }
        const float raw = source.Saw(hz) + 0.4f * sub.Saw(hz * 0.5f) + s.breath * noise.White();
        // The third band stays fixed at 2500 Hz and is the quietest of the three.
        const float voiced = 2.5f * f1(raw) + 1.6f * f2(raw) + 0.6f * f3(raw);
        out[i] = Soft(voiced * Envelope(t, s.attack, s.length * 0.35f, s.length), s.drive);
    }
    Finish(out);
    return out;
}

// A short sine knock with low-passed noise for dust. Besides footfalls and body falls it also
// gives the drum of Stinger and the beats of Heartbeat.
Buffer Thump(std::string_view name, float length, float hz, float dust) {
    Noise noise = Noise::Named(name);
    Biquad low = Biquad::LowPass(400.0f);
    Oscillator tone;
    Buffer out(Samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The pitch drops from 2.5 times hz to hz, so 60 starts at 150 Hz. That quick fall is what
        // makes it read as a blow and not as a note.
        out[i] = tone.Sine(hz * (1.0f + 1.5f * Decay(t, 0.02f))) * Decay(t, 0.12f) + dust * low(noise.White()) * Decay(t, 0.15f);
    }
    Finish(out);
    return out;
}

// Impacts ------------------------------------------------------------------------------

Buffer Flesh(std::string_view name, float thumpHz) {
    Noise noise = Noise::Named(name);
    Biquad low = Biquad::LowPass(900.0f);
    // The wet band's centre is drawn once from the named noise, so two names differ in tone as
    // well as in noise. The draw comes before the loop and shifts the noise that follows.
    Biquad wet = Biquad::BandPass(noise.Range(350.0f, 550.0f), 4.0f);
    Oscillator tone;
    Buffer out(Samples(0.28f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.White();
        // One noise sample feeds both the dull and the wet layer; the sine under them starts at
        // twice thumpHz and falls to it.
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
    // Each partial needs its own oscillator because it runs at its own frequency and keeps its
    // place in the wave between samples.
    std::vector<Oscillator> oscillators(partials.size());
    Buffer out(Samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float x = noiseGain * band(noise.White()) * Decay(t, noiseTau);
        for (size_t k = 0; k < partials.size(); ++k) {
            // A partial is a pair of frequency ratio and decay time. Its level is divided by its
            // place in the list, so the second sounds at a half and the third at a third, and the
            // order of the list matters.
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
        // Grit waits until 0.02 s so that it follows the hit. The time is tested first, so no
        // second noise value is drawn before then; swapping the two tests would change the noise
        // of the whole sound.
        if (t > 0.02f && noise.White() > 0.995f) {
            grit = noise.Range(0.2f, 0.6f) * Decay(t, 0.12f);
        }
        // Each grain halves in about 69 samples.
        grit *= 0.99f;
        out[i] = 2.5f * band(n) * Strike(t, 0.001f, 0.035f) + crumble(n * grit) * 2.0f;
    }
    Finish(out);
    return out;
}

// Adds a bright crunch to a flesh hit. The crunch has a noise name of its own so that it does not
// repeat the body's noise. Flesh has already finished its buffer, so the sum is finished a second
// time.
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

// The gain is last with a default, so a list can give only time, pitch and decay.
struct Blip {
    float at;
    float hz;
    float tau;
    float gain = 1.0f;
};

// Builds a sound from short tones, each rendered alone and mixed in at its time. A square of 0
// gives pure sines and 1 pure square waves; values between blend the two.
Buffer Blips(const std::vector<Blip>& blips, float square) {
    Buffer out;
    for (const Blip& blip : blips) {
        Oscillator tone;
        Oscillator edge;
        // Four times tau, so a tau of 0.04 gives a tone of 0.16 s.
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
    // Semitones above the root. There are eleven, so notes must not pass 11; the callers use at
    // most 10.
    static const int kSteps[] = {0, 3, 5, 7, 10, 12, 15, 17, 19, 22, 24};
    Buffer out;
    for (int k = 0; k < notes; ++k) {
        const float hz = Note(root + kSteps[k]);
        Oscillator a;
        Oscillator b;
        // Later notes get a higher corner and sound brighter: 2500 Hz for the first, 4000 Hz for
        // the sixth.
        Biquad tone = Biquad::LowPass(2500.0f + 300.0f * k);
        // The last note is held longer to close the phrase.
        const float length = k + 1 == notes ? 0.7f : 0.25f;
        Buffer one(Samples(length));
        for (size_t i = 0; i < one.size(); ++i) {
            const float t = TimeOf(i);
            // The second sawtooth is 0.5 percent sharp, and the two beat slowly against each
            // other, which thickens the tone.
            one[i] = tone(a.Saw(hz) + b.Saw(hz * 1.005f)) * Envelope(t, 0.01f, length * 0.6f, length);
        }
        // Notes start 0.09 s apart but last at least 0.25 s, so they overlap. With six notes the
        // last starts at 0.45 s and ends at 1.15 s.
        MixInto(out, one, Samples(0.09f * k), 0.6f);
    }
    MixInto(out, Thump(std::string(name) + "Drum", 0.4f, 60.0f, 0.5f), 0, 0.8f);
    Finish(out, 0.85f);
    return out;
}

// Two thumps, the second lower and softer 0.22 s later, then silence up to one second, so
// repeating the sound gives 60 double beats a minute.
Buffer Heartbeat() {
    Buffer out(Samples(1.0f), 0.0f);
    MixInto(out, Thump("Beat1", 0.2f, 55.0f, 0.1f), 0, 1.0f);
    MixInto(out, Thump("Beat2", 0.2f, 50.0f, 0.1f), Samples(0.22f), 0.7f);
    // Holds the length at exactly one second, whatever the mixing did to it.
    out.resize(Samples(1.0f));
    Finish(out, 0.85f, 0.0f);
    return out;
}

// Music --------------------------------------------------------------------------------

// A circular buffer: notes that run past the end come round to the start, so it loops.
class Track {
public:
    // Four beats to a bar: 120 bpm and 12 bars give 0.5 * 4 * 12 = 24 s. Both arguments must be
    // above zero, or there is no buffer to wrap in.
    Track(float bpm, int bars) : beatSeconds(60.0f / bpm), mix(Samples(beatSeconds * 4.0f * bars), 0.0f) {}

    // The length of one beat in seconds, used to size notes; Add takes its position in beats.
    float beat() const { return beatSeconds; }
    void Add(float atBeat, const Buffer& sound, float gain) {
        const size_t start = Samples(atBeat * beatSeconds);
        for (size_t i = 0; i < sound.size(); ++i) {
            // The index wraps, so a pad begun in the last bar lets its tail sound over the first
            // one. Without that the tail would be cut at the point where the loop joins.
            mix[(start + i) % mix.size()] += sound[i] * gain;
        }
    }
    // Works on a copy, so the mix itself is left unshaped and a second call gives the same result.
    Buffer Master() {
        Buffer out = mix;
        for (float& s : out) {
            s = Soft(s, 1.3f);
        }
        Finish(out, 0.85f, 0.0f);
        return out;
    }

private:
    // Must stay declared before mix: members are initialised in this order, and the size of mix is
    // worked out from it.
    float beatSeconds;
    Buffer mix;
};

// Picks the filter corner, the tail and the waveform in Play. A new value needs a case in the
// switch there, or it renders silence.
enum class Instrument { Bass, Arp, Pad, Bell, SoftPad };

// Renders one note as raw samples. It does not call Finish, because Track::Master does that once
// for the whole mix and the gains given to Add set the balance.
Buffer Play(Instrument instrument, float hz, float seconds) {
    Oscillator a;
    Oscillator b;
    // The Bell and SoftPad cases do not pass through this filter, so its corner has no effect on
    // them.
    Biquad tone = Biquad::LowPass(instrument == Instrument::Bass ? 500.0f : instrument == Instrument::Arp ? 2400.0f : 1100.0f);
    // Extra time after the note for its fade. It must cover what the envelopes below ask for: the
    // Pad's ends at seconds + 0.4 and has 0.5, the Bass's ends at seconds + 0.05 and has 0.08.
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
                // The fade of an Arp note is fixed; seconds only sets how much of it is kept. The
                // Bell works the same way.
                x = tone(a.Square(hz, 0.25f)) * Strike(t, 0.003f, 0.12f);
                break;
            case Instrument::Pad:
                // The two sawtooth waves lie 0.4 percent below and above the pitch, so the pad
                // shimmers but stays in tune.
                x = tone(a.Saw(hz * 0.996f) + b.Saw(hz * 1.004f)) * Envelope(t, 0.25f, 0.45f, seconds + 0.4f);
                break;
            case Instrument::Bell:
                // An overtone at 2.76 times the pitch is not a whole multiple of it, which gives
                // the metallic ring of a bell.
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

// A sine falling from 135 Hz towards 45 Hz. It has no noise and so needs no name.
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

// Lasts six times tau: the battle hat with 0.02 runs 0.12 s.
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

// The progression needs at least one chord, since BattleMusic takes the bar number modulo its
// size, and each chord needs three tones for the arpeggio.
struct BattleShape {
    float bpm;
    int bars;  // the progression repeats over them
    int transpose;
    std::vector<Chord> progression;
};

// Works out the transposed chord of each bar first, then lays drums, bass, arpeggio and pads into
// a Track. Order of adding does not matter to the music, since the track only sums.
Buffer BattleMusic(std::string_view name, const BattleShape& shape) {
    Track track(shape.bpm, shape.bars);
    std::vector<Chord> bars;
    for (int bar = 0; bar < shape.bars; ++bar) {
        // The progression starts again when the bars outnumber its chords: with 12 bars and 8
        // chords, bars 8 to 11 take chords 0 to 3. The chord is a copy, so transposing it leaves
        // the shape alone.
        Chord chord = shape.progression[static_cast<size_t>(bar) % shape.progression.size()];
        for (int& tone : chord) {
            tone += shape.transpose;
        }
        bars.push_back(chord);
    }
    // The drums are the same at each hit, so they are rendered once and added many times; the
    // notes are rendered where they are used.
    const Buffer kick = Kick();
    const Buffer snare = Snare(std::string(name) + "Snare");
    const Buffer hat = Hat(std::string(name) + "Hat", 0.02f);
    for (int bar = 0; bar < shape.bars; ++bar) {
        const float start = bar * 4.0f;
        const Chord& chord = bars[static_cast<size_t>(bar)];
        track.Add(start, kick, 0.9f);
        track.Add(start + 2.0f, kick, 0.9f);
        // In every second bar an extra kick half a beat before the end leads into the next bar.
        if (bar % 2 == 1) {
            track.Add(start + 3.5f, kick, 0.6f);
        }
        track.Add(start + 1.0f, snare, 0.5f);
        track.Add(start + 3.0f, snare, 0.5f);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Odd eighths fall between the beats and are twice as loud, which gives the off-beat
            // push.
            track.Add(start + eighth * 0.5f, hat, eighth % 2 == 1 ? 0.25f : 0.12f);
            // The chord's root three octaves down, on each eighth. 0.45 of a beat is a little
            // shorter than the half beat between the notes, so they stay separate strokes.
            track.Add(start + eighth * 0.5f, Play(Instrument::Bass, Note(chord[0] - 36), track.beat() * 0.45f), 0.35f);
        }
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            // Runs up the three chord tones, then again an octave higher. The chord 0, 3, 7 gives
            // 0, 3, 7, 12, 15, 19 and repeats after six steps; 16 steps are not a multiple of six,
            // so each bar breaks off after the fourth step and starts anew.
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
    Track track(90.0f, 8);  // 21.3 s
    // One chord for each of the eight bars. The loop indexes this list directly, so its size must
    // match the bar count.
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
            // Stepping by two through three tones gives the order first, third, second, and the
            // later half of the bar lies an octave higher. The chord 5, 8, 12 becomes 5, 12, 8, 5,
            // 24, 20, 17, 24.
            const int step = chord[static_cast<size_t>((eighth * 2) % 3)] + (eighth >= 4 ? 12 : 0);
            track.Add(start + eighth * 0.5f, Play(Instrument::Bell, Note(step), 0.2f), eighth % 2 == 0 ? 0.12f : 0.07f);
            // The shaker falls a quarter beat after each bell, in the gap before the next.
            track.Add(start + eighth * 0.5f + 0.25f, shaker, 0.05f);
        }
    }
    return track.Master();
}

// The catalogue: one recipe for each row of the effect table ----------------------------

using Recipe = std::function<Buffer()>;

// The size is compared first; otherwise the subtraction would wrap round for a short text and
// substr would throw.
bool EndsWith(std::string_view text, std::string_view end) { return text.size() >= end.size() && text.substr(text.size() - end.size()) == end; }
// substr shortens its count to what is there, so a text shorter than start simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is returned.
std::string_view LastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// A weapon's class, by the name of its sounds.
enum class Weapon { Pistol, Revolver, Smg, Rifle, Sniper, Shotgun, MachineGun, Launcher, Laser, Sonic };

// The first matching prefix decides. A name matching none counts as a Pistol and not as an error,
// so a new gun needs an entry here to get a sound of its own class.
Weapon WeaponOf(std::string_view name) {
    struct Named { std::string_view prefix; Weapon weapon; };
    // "GunSoundBreaker" has its own entry because the test looks at the start of the name, where
    // "SoundBreaker" does not match it.
    static constexpr Named kWeapons[] = {
        {"Pump", Weapon::Shotgun}, {"SPAS12", Weapon::Shotgun}, {"AA12", Weapon::Shotgun}, {"Judge", Weapon::Revolver},
        {"Python", Weapon::Revolver}, {"MP5", Weapon::Smg}, {"AK47", Weapon::Rifle}, {"M4A1", Weapon::Rifle},
        {"SVD", Weapon::Sniper}, {"M134", Weapon::MachineGun}, {"M249", Weapon::MachineGun}, {"Seeker", Weapon::Launcher},
        {"M32", Weapon::Launcher}, {"Tesla", Weapon::Laser}, {"SoundBreaker", Weapon::Sonic}, {"GunSoundBreaker", Weapon::Sonic},
    };
    for (const Named& named : kWeapons) {
        if (StartsWith(name, named.prefix)) {
            return named.weapon;
        }
    }
    return Weapon::Pistol;
}

Buffer SonicWave(std::string_view name) {
    Noise noise = Noise::Named(name);
    Oscillator tone;
    Oscillator beat;
    Biquad rumble = Biquad::LowPass(300.0f);
    Buffer out(Samples(0.9f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = 90.0f + 600.0f * Decay(t, 0.15f);
        // The 31 Hz sine moves the tone's level between 0.2 and 1.0, a flutter too fast to hear as
        // separate beats.
        out[i] = Soft((tone.Sine(hz) * (0.6f + 0.4f * beat.Sine(31.0f)) + 0.8f * rumble(noise.White())) * Strike(t, 0.01f, 0.3f), 2.0f);
    }
    Finish(out);
    return out;
}

// Chooses the recipe but renders nothing yet; the sound is made when main calls the returned
// function.
Recipe ShotOf(std::string_view name) {
    // The recipe outlives the table row that the view points into, so it captures its own copy of
    // the name.
    const std::string seed(name);
    switch (WeaponOf(name)) {
        case Weapon::Shotgun:
            return [seed] { return Shot(seed, {0.8f, 2000, 0.015f, 1800, 0.10f, 120, 40, 0.10f, 1.0f, 0.25f, 0.8f, 2.2f}); };
        case Weapon::Revolver:
            return [seed] { return Shot(seed, {0.55f, 2600, 0.012f, 3200, 0.05f, 140, 50, 0.07f, 0.9f, 0.2f, 0.6f, 2.0f}); };
        case Weapon::Smg:
            return [seed] { return Shot(seed, {0.22f, 3600, 0.007f, 4600, 0.022f, 170, 70, 0.035f, 0.45f, 0.05f, 0.25f, 1.6f}); };
        case Weapon::Rifle:
            return [seed] { return Shot(seed, {0.45f, 3500, 0.012f, 5000, 0.045f, 150, 55, 0.06f, 0.7f, 0.16f, 0.5f, 1.8f}); };
        case Weapon::Sniper:
            return [seed] { return Shot(seed, {1.3f, 4500, 0.008f, 3500, 0.06f, 140, 45, 0.09f, 0.9f, 0.45f, 0.9f, 2.0f}); };
        case Weapon::MachineGun:
            return [seed] { return Shot(seed, {0.2f, 3200, 0.008f, 4200, 0.025f, 160, 60, 0.04f, 0.5f, 0.06f, 0.3f, 1.7f}); };
        case Weapon::Launcher:
            return [seed] { return Rocket(seed); };
        case Weapon::Laser:
            // No seed is captured, so all Laser weapons share one shot sound.
            return [] { return Laser(2400.0f); };
        case Weapon::Sonic:
            return [seed] { return SonicWave(seed); };
        case Weapon::Pistol:
        default:
            return [seed] { return Shot(seed, {0.35f, 3000, 0.010f, 4000, 0.035f, 180, 60, 0.05f, 0.6f, 0.12f, 0.4f, 1.6f}); };
    }
}

// Describes a reload as timed clacks and scrapes, with times in seconds from the start. A scrape
// usually ends just before the clack that stops it: the shotgun's first runs from 0.8 to 0.92 s
// and its clack comes at 0.93.
Recipe ReloadOf(std::string_view name) {
    const std::string seed(name);
    switch (WeaponOf(name)) {
        case Weapon::Shotgun:
            return [seed] {
                return Mechanism(seed, {{M::Clack, 0.05f, 1600, 0.015f, 0.8f}, {M::Clack, 0.4f, 1700, 0.015f, 0.8f},
                                        {M::Scrape, 0.8f, 700, 1400, 0.6f, 0.12f}, {M::Clack, 0.93f, 1200, 0.02f, 1.0f},
                                        {M::Scrape, 1.0f, 1400, 700, 0.6f, 0.12f}, {M::Clack, 1.13f, 1500, 0.02f, 1.0f}});
            };
        case Weapon::Sniper:
            return [seed] {
                return Mechanism(seed, {{M::Clack, 0.05f, 2200, 0.012f, 0.8f}, {M::Scrape, 0.12f, 1000, 1800, 0.5f, 0.2f},
                                        {M::Clack, 0.35f, 2800, 0.010f, 0.9f}, {M::Scrape, 0.6f, 1800, 1000, 0.5f, 0.2f},
                                        {M::Clack, 0.82f, 1900, 0.015f, 1.0f}});
            };
        case Weapon::MachineGun:
            return [seed] {
                std::vector<MechanicalStep> steps = {{M::Clack, 0.05f, 1400, 0.02f, 1.0f}, {M::Scrape, 0.2f, 800, 600, 0.4f, 0.3f}};
                for (int link = 0; link < 8; ++link) {
                    // Eight light ticks, 0.06 s apart from 0.6 s on, at 3000, 3200 and 3400 Hz in
                    // turn so that they do not sound like one repeated click.
                    steps.push_back({M::Clack, 0.6f + 0.06f * link, 3000.0f + 200.0f * (link % 3), 0.006f, 0.4f});
                }
                steps.push_back({M::Clack, 1.3f, 1300, 0.025f, 1.0f});
                steps.push_back({M::Clack, 1.6f, 2200, 0.012f, 0.9f});
                return Mechanism(seed, steps);
            };
        case Weapon::Launcher:
        case Weapon::Sonic:
            return [seed] {
                return Mechanism(seed, {{M::Scrape, 0.05f, 500, 300, 0.6f, 0.4f}, {M::Clack, 0.6f, 700, 0.04f, 1.0f},
                                        {M::Clack, 0.9f, 1500, 0.015f, 0.7f}});
            };
        case Weapon::Laser:
            return [seed] {
                Buffer out = Mechanism(seed, {{M::Clack, 0.05f, 2500, 0.01f, 0.6f}, {M::Clack, 0.7f, 3000, 0.01f, 0.8f}});
                Oscillator whine;
                for (size_t i = 0; i < out.size(); ++i) {
                    const float t = TimeOf(i);
                    // A charging whine that climbs from 400 to 2000 Hz and gets there at 0.7 s,
                    // together with the second clack.
                    out[i] += 0.3f * whine.Sine(400.0f + 1600.0f * std::min(t / 0.7f, 1.0f)) * Envelope(t, 0.05f, 0.1f, 0.75f);
                }
                // Mechanism finished the clicks alone, so the sum with the whine is finished
                // again.
                Finish(out, 0.85f);
                return out;
            };
        case Weapon::Rifle:
        case Weapon::Smg:
            return [seed] {
                return Mechanism(seed, {{M::Clack, 0.05f, 2500, 0.010f, 0.7f}, {M::Scrape, 0.15f, 1300, 700, 0.35f, 0.18f},
                                        {M::Clack, 0.75f, 1500, 0.020f, 1.0f}, {M::Clack, 0.8f, 2200, 0.008f, 0.5f},
                                        {M::Scrape, 1.15f, 900, 1800, 0.5f, 0.15f}, {M::Clack, 1.3f, 2000, 0.012f, 1.0f}});
            };
        case Weapon::Pistol:
        case Weapon::Revolver:
        default:
            return [seed] {
                return Mechanism(seed, {{M::Clack, 0.05f, 3000, 0.008f, 0.6f}, {M::Scrape, 0.12f, 1500, 900, 0.3f, 0.12f},
                                        {M::Clack, 0.55f, 1800, 0.015f, 1.0f}, {M::Scrape, 0.8f, 1200, 2200, 0.4f, 0.1f},
                                        {M::Clack, 0.92f, 2600, 0.010f, 0.9f}});
            };
    }
}

// The minigun's barrels winding up or down.
Buffer Spin(std::string_view name, bool up) {
    Noise noise = Noise::Named(name);
    Oscillator motor;
    Oscillator rattle;
    Biquad hiss = Biquad::BandPass(2000.0f, 1.0f);
    const float length = up ? 0.9f : 1.2f;
    Buffer out(Samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float u = t / length;
        // Speed goes from 0 to 1 or back, and the same formulas serve both ways. The motor
        // therefore ends its rise and starts its fall at about 300 Hz, and the two sounds meet at
        // the same pitch.
        const float speed = up ? u : 1.0f - u;
        out[i] = (motor.Saw(60.0f + 240.0f * speed) * 0.5f + rattle.Square(20.0f + 60.0f * speed) * 0.2f + hiss(noise.White()) * speed) *
                 Envelope(t, 0.03f, 0.15f, length);
    }
    Finish(out, 0.85f);
    return out;
}

// Noise through a band that moves in a straight line between the two frequencies; fromHz may be
// the higher one, as in blizzard_shot. length must be above zero, since the sweep divides by it.
Buffer Whoosh(std::string_view name, float fromHz, float toHz, float length) {
    Noise noise = Noise::Named(name);
    Biquad band = Biquad::BandPass(fromHz, 1.5f);
    Buffer out(Samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        if (i % 32 == 0) {
            band.Tune(fromHz + (toHz - fromHz) * t / length, 1.5f);
        }
        out[i] = 3.0f * band(noise.White()) * Envelope(t, length * 0.3f, length * 0.5f, length);
    }
    Finish(out);
    return out;
}

// An explosion thick with crackles, with a sharp crack laid over its first 0.12 s. The crack's
// noise has its own name so that it differs from the explosion's.
Buffer Thunder(std::string_view name) {
    Buffer out = Explosion(name, {1.4f, 50, 0.08f, 0.9f, 1500, 0.0f, 0.0f});
    Noise noise = Noise::Named(std::string(name) + "Crack");
    Biquad crack = Biquad::HighPass(2500.0f);
    for (size_t i = 0; i < Samples(0.12f) && i < out.size(); ++i) {
        out[i] += crack(noise.White()) * Decay(TimeOf(i), 0.04f);
    }
    Finish(out);
    return out;
}

// A duller hit than Concrete: its band lies at 700 Hz instead of 1800, and a low thud takes the
// place of the grit.
Buffer Ground() {
    Noise noise = Noise::Named("Ground");
    Biquad band = Biquad::BandPass(700.0f, 0.8f);
    Biquad low = Biquad::LowPass(300.0f);
    Buffer out(Samples(0.35f));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.White();
        out[i] = 2.5f * band(n) * Strike(t, 0.001f, 0.03f) + 1.5f * low(n) * Strike(t, 0.005f, 0.08f);
    }
    Finish(out);
    return out;
}

Buffer Metal(std::string_view name, float baseHz) {
    // The ratios are not whole multiples, so the result rings like metal and not like a string.
    // Higher partials die sooner, from 0.35 down to 0.1, and the short noise burst marks the blow.
    return Struck(name, 0.8f, baseHz, {{1.0f, 0.35f}, {1.59f, 0.25f}, {2.14f, 0.2f}, {2.78f, 0.15f}, {3.41f, 0.1f}}, 4000.0f, 0.01f, 1.0f);
}

// A zombie voice of a kind, varied by its number.
Recipe ZombieVoice(std::string_view name, int number) {
    const std::string seed(name);
    const float n = static_cast<float>(number);
    if (StartsWith(name, "s_zb_attack")) {
        // The number moves length, pitch and first formant. Attack 3 lasts 0.65 s and falls from
        // 184 to 150 Hz with its formant at 820.
        return [seed, n] { return Voice(seed, {0.5f + 0.05f * n, 160.0f + 8.0f * n, 135.0f + 5.0f * n, 760.0f + 20.0f * n, 1450.0f, 0.6f, 4.0f, 0.03f}); };
    }
    if (StartsWith(name, "s_zb_death")) {
        return [seed, n] { return Voice(seed, {1.0f + 0.15f * n, 170.0f - 10.0f * n, 60.0f, 650.0f, 1200.0f, 0.35f, 2.8f, 0.05f}); };
    }
    if (StartsWith(name, "s_zb_inj")) {
        return [seed, n] { return Voice(seed, {0.35f + 0.03f * n, 190.0f + 6.0f * n, 150.0f, 800.0f + 15.0f * n, 1500.0f, 0.45f, 3.5f, 0.01f}); };
    }
    if (StartsWith(name, "s_zb_init")) {
        return [seed] { return Voice(seed, {1.4f, 90, 75, 550, 1100, 0.25f, 2.5f, 0.15f}); };
    }
    if (name == "s_player_death_01") {
        return [seed] {
            Buffer out = Voice(seed, {1.3f, 150, 55, 600, 1100, 0.3f, 2.5f, 0.05f});
            // The fall starts at 0.9 s and lasts 0.4 s, so it ends together with the 1.3 s voice.
            MixInto(out, Thump(seed + "Fall", 0.4f, 60.0f, 0.8f), Samples(0.9f), 0.8f);
            Finish(out);
            return out;
        };
    }
    if (name == "s_partEx_splash01") {
        return [seed] { return Flesh(seed, 80.0f); };
    }
    // An empty function tests as false, which is how ReadCatalogue learns that no recipe knows the
    // row.
    return {};
}

// Adds up the digits from the last one backwards: "attack12" gives 2 * 1 + 1 * 10 = 12, and "01"
// gives 1. A name without a number at its end gives 0, which the recipes take as their plain
// variant.
int TrailingNumber(std::string_view name) {
    int value = 0;
    int scale = 1;
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold.
    for (size_t i = name.size(); i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1])); --i) {
        value += (name[i - 1] - '0') * scale;
        scale *= 10;
    }
    return value;
}

Recipe PlayerSound(std::string_view name) {
    const std::string seed(name);
    if (StartsWith(name, "s_player_hit")) {
        // Hit 3 gives 120 + 36 = 156 Hz; the grunt starts 1.2 times higher, at about 187 Hz, and
        // falls to it.
        const float pitch = 120.0f + 12.0f * static_cast<float>(TrailingNumber(name));
        return [seed, pitch] {
            Buffer grunt = Voice(seed, {0.3f, pitch * 1.2f, pitch, 600.0f, 1100.0f, 0.3f, 2.0f, 0.02f});
            MixInto(grunt, Thump(seed + "Thump", 0.2f, 90.0f, 0.8f), 0, 0.5f);
            Finish(grunt);
            return grunt;
        };
    }
    if (name == "s_player_low_health01") {
        return Heartbeat;
    }
    return {};
}

Recipe AnnouncerSound(std::string_view name) {
    static constexpr std::string_view kStreaks[] = {"MultiKill", "MegaKill", "KillingSpree", "Unstoppable", "Rampage", "Dominating", "Massacre", "Godlike"};
    if (name == "Headshot") {
        return HeadShot;
    }
    // The bound must match the size of kStreaks. The place in the list sets the fanfare:
    // "MultiKill" gets 3 notes from -9, "Godlike" 10 notes from -2, so later streaks sound longer
    // and higher.
    for (int k = 0; k < 8; ++k) {
        if (name == kStreaks[k]) {
            const std::string seed(name);
            return [seed, k] { return Stinger(seed, 3 + k, -9 + k); };
        }
    }
    return {};
}

Recipe InterfaceSound(std::string_view name) {
    if (name == "ClickNormal") {
        // Both blips start at 0 and merge into one click; the lower one lasts a little longer.
        return [] { return Blips({{0.0f, 1800.0f, 0.012f}, {0.0f, 900.0f, 0.02f, 0.5f}}, 0.0f); };
    }
    if (name == "ClickOk") {
        return [] { return Blips({{0.0f, Note(15), 0.04f}, {0.06f, Note(22), 0.08f}}, 0.2f); };
    }
    if (name == "TitTitTit") {
        return [] { return Blips({{0.0f, 2200.0f, 0.01f}, {0.1f, 2200.0f, 0.01f}, {0.2f, 2200.0f, 0.01f}}, 0.6f); };
    }
    if (name == "Process") {
        return [] {
            std::vector<Blip> blips;
            for (int k = 0; k < 8; ++k) {
                blips.push_back({0.05f * k, Note(3 + k), 0.03f, 0.7f});
            }
            return Blips(blips, 0.5f);
        };
    }
    if (name == "Spin") {
        return [] {
            std::vector<Blip> blips;
            for (int k = 0; k < 16; ++k) {
                // The squared term stretches the gaps from 0.043 s at first to 0.127 s at the end,
                // so the ticks slow down like a wheel coming to rest.
                blips.push_back({0.04f * k + 0.003f * k * k, 2600.0f, 0.008f, 0.8f});
            }
            return Blips(blips, 0.7f);
        };
    }
    if (name == "Gift") {
        return [] {
            std::vector<Blip> blips;
            for (int k = 0; k < 6; ++k) {
                // Gives semitones 12, 14, 16, 19, 21, 23: whole steps with one wider leap after
                // the third note. The last note rings much longer than the others.
                blips.push_back({0.06f * k, Note(12 + 2 * k + (k > 2 ? 1 : 0)), k == 5 ? 0.4f : 0.06f});
            }
            return Blips(blips, 0.1f);
        };
    }
    if (name == "GetGift") {
        return [] { return Blips({{0.0f, 988.0f, 0.05f}, {0.08f, 1319.0f, 0.25f}}, 0.3f); };
    }
    if (name == "P_Winner") {
        return [] { return Stinger("Winner", 6, 3); };
    }
    if (name == "P_Defeat") {
        // Three falling notes with the longest last, the counterpart of the rising fanfare for the
        // winner.
        return [] { return Blips({{0.0f, Note(-2), 0.25f}, {0.3f, Note(-6), 0.25f}, {0.6f, Note(-9), 0.7f}}, 0.5f); };
    }
    return {};
}

Recipe BossSound(std::string_view name) {
    const std::string seed(name);
    if (name == "TrollHowl") {
        return [seed] { return Voice(seed, {2.3f, 60, 50, 420, 850, 0.5f, 4.5f, 0.2f}); };
    }
    if (name == "TrollIncrease") {
        // Unlike the other boss voices this one rises, from 50 to 95 Hz.
        return [seed] { return Voice(seed, {1.5f, 50, 95, 380, 800, 0.6f, 4.0f, 0.4f}); };
    }
    if (name == "TrollBehit") {
        return [seed] { return Voice(seed, {0.6f, 85, 65, 450, 900, 0.5f, 4.0f, 0.02f}); };
    }
    if (name == "TrollAttackFinish") {
        return [seed] { return Thump(seed, 0.6f, 40.0f, 1.0f); };
    }
    if (name == "TrollPowAttackFinish") {
        return [seed] { return Explosion(seed, {1.2f, 40, 0.15f, 0.7f, 150, 0.0f, 0.0f}); };
    }
    if (name == "TrollStep") {
        return [seed] { return Thump(seed, 0.5f, 45.0f, 0.6f); };
    }
    if (name == "TrollProtected") {
        return [seed] { return Metal(seed, 980.0f); };
    }
    if (name == "ZombieServantDead") {
        return [seed] {
            // Two voices with different seeds and shapes overlap. The second starts at 0.15 s and
            // lasts 1.0 s, so it ends within the 1.2 s of the first.
            Buffer out = Voice(seed + "A", {1.2f, 160, 60, 620, 1150, 0.35f, 2.8f, 0.05f});
            MixInto(out, Voice(seed + "B", {1.0f, 190, 70, 700, 1300, 0.4f, 3.0f, 0.04f}), Samples(0.15f), 0.8f);
            Finish(out);
            return out;
        };
    }
    return {};
}

Recipe SkillSound(std::string_view name) {
    const std::string seed(name);
    if (name == "blizzard_shot") {
        return [seed] { return Whoosh(seed, 3000.0f, 800.0f, 0.7f); };
    }
    if (name == "blizzard_explosion") {
        // The last two numbers are fire and ice: here only ice pings, and in fire_explosion only
        // the roar.
        return [seed] { return Explosion(seed, {1.6f, 70, 0.15f, 0.4f, 200, 0.0f, 1.0f}); };
    }
    if (name == "fire_shot") {
        return [seed] { return Whoosh(seed, 400.0f, 1500.0f, 0.8f); };
    }
    if (name == "fire_explosion") {
        return [seed] { return Explosion(seed, {1.8f, 60, 0.2f, 0.6f, 900, 1.6f, 0.0f}); };
    }
    if (name == "lighting_shot") {
        return [] { return Laser(3400.0f); };
    }
    if (name == "lighting_explosion") {
        return [seed] { return Thunder(seed); };
    }
    return {};
}

// The order of the tests matters, from exact names to endings and beginnings.
Recipe GunSound(std::string_view name) {
    const std::string seed(name);
    if (name == "GunBulletEmpty") {
        return [seed] { return Mechanism(seed, {{M::Clack, 0.0f, 4000, 0.005f, 1.0f}, {M::Clack, 0.03f, 2500, 0.004f, 0.3f}}); };
    }
    if (name == "GunEmptyReload") {
        return [seed] { return Mechanism(seed, {{M::Clack, 0.0f, 1500, 0.01f, 1.0f}, {M::Clack, 0.12f, 1300, 0.012f, 0.8f}}); };
    }
    if (name == "MiniGunShootStart") {
        return [seed] { return Spin(seed, true); };
    }
    if (name == "MiniGunShootEnd") {
        return [seed] { return Spin(seed, false); };
    }
    // Must come before the shot test: "s_gun_1911_reload" also begins with "s_gun_" and would
    // otherwise become a shot.
    if (EndsWith(name, "_Reload") || StartsWith(name, "s_gun_1911_reload")) {
        return ReloadOf(name);
    }
    if (EndsWith(name, "_Shoot") || StartsWith(name, "s_gun_") || name == "GunSoundBreaker") {
        return ShotOf(name);
    }
    return {};
}

Recipe MusicOf(std::string_view name) {
    // Chords are semitones from A with the root first, as the bass line reads only the first tone.
    // Recipes capture these lists by value because they run after this function has returned.
    const std::vector<Chord> minor = {{0, 3, 7}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {0, 3, 7}, {0, 3, 7}, {-4, 0, 3}, {-5, -1, 2}};
    const std::vector<Chord> dark = {{0, 3, 7}, {1, 4, 8}, {0, 3, 7}, {-2, 1, 5}};
    const std::vector<Chord> tense = {{0, 3, 6}, {-1, 2, 6}, {0, 3, 7}, {-3, 0, 4}};
    const std::string seed(name);
    if (name == "s_InMap") {
        return MapMusic;
    }
    if (name == "s_InBattle_Train") {
        return [seed, minor] { return BattleMusic(seed, {120.0f, 12, 0, minor}); };  // 24 s
    }
    if (name == "s_InBattle_Boss") {
        return [seed, dark] { return BattleMusic(seed, {140.0f, 12, -2, dark}); };  // 20.6 s
    }
    if (name == "s_InBattle_Hospital") {
        // Ten bars over four chords end on the second chord, from which the loop returns to the
        // first.
        return [seed, tense] { return BattleMusic(seed, {110.0f, 10, 2, tense}); };  // 21.8 s
    }
    if (name == "s_InBattle_Prison") {
        return [seed, dark] { return BattleMusic(seed, {100.0f, 10, -5, dark}); };  // 24 s
    }
    return {};
}

// The recipe of a sound row, by its folder and name; none for a row no recipe knows.
Recipe RecipeFor(std::string_view path) {
    // The folder picks the function and the last segment is the name it looks up. Once a folder
    // matches, its answer is final, even when it is empty.
    const std::string_view name = LastSegment(path);
    if (StartsWith(path, "Sound/GunSounds/")) {
        return GunSound(name);
    }
    if (StartsWith(path, "Sound/Zombie/")) {
        return ZombieVoice(name, TrailingNumber(name));
    }
    if (StartsWith(path, "Sound/Player/")) {
        return PlayerSound(name);
    }
    if (StartsWith(path, "Sound/Skill/")) {
        return SkillSound(name);
    }
    if (StartsWith(path, "Sound/Announcer/")) {
        return AnnouncerSound(name);
    }
    if (StartsWith(path, "Sound/UI/")) {
        return InterfaceSound(name);
    }
    if (StartsWith(path, "Sound/Boss/")) {
        return BossSound(name);
    }
    if (StartsWith(path, "Sound/Music/")) {
        return MusicOf(name);
    }
    // These few rows are matched by their whole path, so another name in the same folders has no
    // recipe.
    if (path == "Sound/Weapons/Grenades_Explose") {
        return [] { return Explosion("Grenade", {1.8f, 55, 0.25f, 0.8f, 400, 0.0f, 0.0f}); };
    }
    if (path == "Sound/Weapons/MiniGrenadesHit") {
        return [] { return Explosion("SmallBlast", {0.9f, 80, 0.12f, 0.3f, 300, 0.0f, 0.0f}); };
    }
    if (path == "Sound/Hit/s_BulletFreeHitWall") {
        return Concrete;
    }
    if (path == "Sound/Hit/s_BulletFreeHitGround") {
        return Ground;
    }
    if (path == "Sound/Hit/s_BulletFreeHitIron") {
        return [] { return Metal("Iron", 720.0f); };
    }
    return {};
}

struct Sound {
    std::string path;  // the table's resource path, without .wav
    // Called by main when the file is due, not while the table is read.
    Recipe make;
};

// The "sound" and "music" rows of the effect table: id, type, path, ... separated by tabs.
bool ReadCatalogue(const std::filesystem::path& table, std::vector<Sound>& sounds) {
    std::ifstream in(table);
    if (!in) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", table.string().c_str());
        return false;
    }
    std::string line;
    std::getline(in, line);  // the header
    // A row without a recipe only clears this flag and the reading goes on, so one run lists all
    // such rows.
    bool complete = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> cells;
        size_t from = 0;
        // Empty cells are kept, so the columns hold their places: "7", tab, "sound", tab and a
        // path give three cells, the last one added after the loop.
        for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) {
            cells.push_back(line.substr(from, tab - from));
        }
        cells.push_back(line.substr(from));
        // The size is tested first, as a blank line has one empty cell and no type to look at.
        if (cells.size() < 3 || (cells[1] != "sound" && cells[1] != "music")) {
            continue;
        }
        Recipe recipe = RecipeFor(cells[2]);
        if (!recipe) {
            std::fprintf(stderr, "soundgen: no recipe for row %s (%s)\n", cells[0].c_str(), cells[2].c_str());
            complete = false;
            continue;
        }
        sounds.push_back({cells[2], std::move(recipe)});
    }
    return complete;
}

bool WriteSound(const std::filesystem::path& file, const Buffer& sound) {
    engine::wav::Sound out;
    out.channels = 1;
    out.frequency = kRate;
    out.samples.resize(sound.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        // Clamping first keeps the scaled value within 16 bits: 1.0 becomes 32767, -1.0 becomes
        // -32767, and anything beyond stops there instead of wrapping to the other sign.
        out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(sound[i], -1.0f, 1.0f) * 32767.0f));
    }
    const std::vector<uint8_t> bytes = engine::wav::Write(out);
    // The path in the table has folders of its own, and opening a file does not create them.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(stream);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen EFFECT_TABLE OUTPUT_DIR\n");
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    std::vector<Sound> sounds;
    // The whole table is checked before the first file is written, so a row without a recipe stops
    // the run with the output untouched.
    if (!ReadCatalogue(argv[1], sounds)) {
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    for (const Sound& sound : sounds) {
        // Each sound is rendered and written before the next begins, so only one is held in
        // memory. A failed write ends the run, and files already written stay.
        if (!WriteSound(folder / (sound.path + ".wav"), sound.make())) {
            std::fprintf(stderr, "soundgen: could not write %s\n", sound.path.c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soundgen: %zu sounds in %.2f s\n", sounds.size(), seconds);
    return 0;
}
