// The synthesizer core: one voice is an oscillator (square, triangle, saw,
// sine or noise) with a pitch slide, vibrato, tremolo, an ADSR envelope and an
// optional state-variable filter. Voices are rendered by adding them into a
// mono float buffer, either clipped at its end (effects) or wrapped around to
// its start (looping music, so note tails ring on into the next loop).
// Everything is deterministic: noise comes from a fixed-seed generator.
#pragma once

#include <cstdint>
#include <vector>

namespace sound {

enum class Wave { Square, Triangle, Saw, Sine, Noise };
enum class FilterMode { None, Lowpass, Highpass, Bandpass };

// A value that starts at one level and moves through further levels, each
// reached over a given time. Moves are exponential, which suits both pitch and
// filter cutoff; a move over 0 s is a jump.
struct Slide {
    struct Step {
        double to = 0;
        double over = 0;
    };
    double start = 0;
    std::vector<Step> steps;

    double at(double seconds) const;
};

struct Envelope {
    double attack = 0.002;   // seconds from 0 to full level
    double decay = 0.1;      // seconds from full level down to sustain
    double sustain = 0.0;    // level held while the gate is open, 0 .. 1
    double release = 0.02;   // seconds from the level at the gate's end to 0
};

struct Voice {
    Wave wave = Wave::Square;
    double duty = 0.5;          // square: fraction of the period spent high
    Slide freq;                 // Hz; for noise the rate of new random values (0: every sample)
    Envelope env;
    double gate = -1;           // seconds until the release starts; < 0: attack + decay
    double volume = 0.5;
    double vibratoRate = 0;     // Hz
    double vibratoDepth = 0;    // semitones
    double tremoloRate = 0;     // Hz
    double tremoloDepth = 0;    // 0 .. 1, fraction of the level taken away at the trough
    FilterMode filter = FilterMode::None;
    Slide cutoff;               // Hz
    double resonance = 0.707;   // filter Q
    uint32_t seed = 1;          // noise generator seed

    double gateSeconds() const { return gate >= 0 ? gate : env.attack + env.decay; }
    double lengthSeconds() const { return gateSeconds() + env.release; }
};

// Whole samples needed to hold seconds at rate; a hair of rounding error in
// seconds does not cost an extra sample.
int64_t samplesFor(double seconds, int rate);

// Envelope level at t seconds after the voice starts, with the gate open for
// gate seconds. Continuous everywhere, 0 at t = 0 and from gate + release on.
double envelopeLevel(const Envelope& env, double gate, double t);

// Adds the voice into out, beginning at sample index offset. With wrap set,
// indexes past the end continue at the start of out; otherwise they are cut.
void renderVoice(const Voice& voice, int rate, std::vector<float>& out, int64_t offset, bool wrap);

}  // namespace sound
