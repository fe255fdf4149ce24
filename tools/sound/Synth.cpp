/*
 * Computes voices sample by sample. For each sample renderVoice finds the pitch, forms the wave or
 * noise value from a phase counted in cycles from 0 to 1, filters it, scales it by envelope,
 * volume and tremolo, and adds it to the buffer. Phase, held noise value and filter memory pass
 * from one sample to the next but are created anew in each call, so voices do not disturb each
 * other. Slides and envelopes depend only on the time since the voice began.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double kPi = 3.14159265358979323846;

double interpolateExp(double from, double to, double x)
{
    if (from <= 0 || to <= 0)
        return from + (to - from) * x;  // exponential moves need positive ends
    // Equal times give equal ratios: halfway from 880 to 1320 is about 1078, not 1100.
    return from * std::pow(to / from, x);
}

// Softens the jumps of the square and saw waves so that high notes do not
// alias into audible whistles at 22 kHz (polynomial band-limited step).
double polyBlep(double t, double dt)
{
    // The correction acts only within one sample step of the wrap, on either side. With dt = 0
    // neither branch is taken, so there is no division by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// xorshift32: small, fast and the same on every machine.
struct NoiseSource {
    uint32_t state;
    // A zero state would stay zero under the shifts and xors, so seed 0 is replaced.
    explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Topology-preserving state-variable filter; stable under fast cutoff moves.
struct StateVariableFilter {
    double ic1 = 0, ic2 = 0;
    double process(double x, FilterMode mode, double cutoff, double q, int rate)
    {
        // The upper limit keeps the tangent below its pole at half the sample rate.
        cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
        const double g = std::tan(kPi * cutoff / rate);
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // The memories are updated only after v1 and v2 are both known, since both need the old
        // values.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        switch (mode) {
        case FilterMode::Lowpass: return v2;
        case FilterMode::Bandpass: return v1;
        case FilterMode::Highpass: return x - k * v1 - v2;
        case FilterMode::None: break;
        }
        return x;
    }
};

double oscillator(Wave wave, double phase, double dt, double duty)
{
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * kPi * phase);
    case Wave::Triangle:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Saw:
        return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Square: {
        double v = phase < duty ? 1.0 : -1.0;
        v += polyBlep(phase, dt);
        // Shifts the phase so that the falling edge at duty lands on 0, where polyBlep expects the
        // jump.
        v -= polyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        return v;
    }
    case Wave::Noise:
        break;
    }
    return 0.0;
}

}  // namespace

double Slide::at(double seconds) const
{
    double from = start;
    double t0 = 0;
    for (const Step& step : steps) {
        // The strict comparison passes over a step of 0 s without dividing by it, and its target
        // takes effect at once.
        if (seconds < t0 + step.over)
            return interpolateExp(from, step.to, (seconds - t0) / step.over);
        t0 += step.over;
        from = step.to;
    }
    return from;
}

int64_t samplesFor(double seconds, int rate)
{
    // A product of 2205.0000000003 gives 2205 samples, not 2206.
    return static_cast<int64_t>(std::ceil(seconds * rate - 1e-6));
}

double envelopeLevel(const Envelope& env, double gate, double t)
{
    auto held = [&env](double u) {
        if (u <= 0)
            return 0.0;
        if (u < env.attack)
            return u / env.attack;
        u -= env.attack;
        if (u < env.decay) {
            const double x = 1.0 - u / env.decay;
            return env.sustain + (1.0 - env.sustain) * x * x;
        }
        return env.sustain;
    };
    if (t < gate)
        return held(t);
    if (env.release <= 0)
        return 0.0;
    const double x = 1.0 - (t - gate) / env.release;
    // Release starts from the level reached, even in mid-attack: attack 0.01 and gate 0.005 give
    // 0.5, and halfway through the release 0.5 * 0.25 = 0.125.
    return x > 0 ? held(gate) * x * x : 0.0;
}

void renderVoice(const Voice& voice, int rate, std::vector<float>& out, int64_t offset, bool wrap)
{
    const int64_t size = static_cast<int64_t>(out.size());
    // Wrapping takes the index modulo size, so an empty buffer must leave here.
    if (size == 0)
        return;
    const double gate = voice.gateSeconds();
    const int64_t count = samplesFor(voice.lengthSeconds(), rate);
    NoiseSource noise(voice.seed);
    StateVariableFilter filter;
    double phase = 0;
    double held = noise.next();

    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double hz = voice.freq.at(t);
        if (voice.vibratoDepth != 0)
            hz *= std::pow(2.0, voice.vibratoDepth / 12.0 * std::sin(2.0 * kPi * voice.vibratoRate * t));
        const double dt = std::min(hz / rate, 0.5);

        double s;
        if (voice.wave == Wave::Noise) {
            if (hz <= 0) {
                held = noise.next();
            } else {
                // Noise keeps its value until a full cycle has passed: 5512.5 Hz at rate 22050
                // draws a new one every 4 samples.
                phase += dt;
                if (phase >= 1.0) {
                    phase -= std::floor(phase);
                    held = noise.next();
                }
            }
            s = held;
        } else {
            s = oscillator(voice.wave, phase, dt, voice.duty);
            phase += dt;
            phase -= std::floor(phase);
        }

        if (voice.filter != FilterMode::None)
            s = filter.process(s, voice.filter, voice.cutoff.at(t), voice.resonance, rate);

        double level = envelopeLevel(voice.env, gate, t) * voice.volume;
        if (voice.tremoloDepth != 0)
            level *= 1.0 - voice.tremoloDepth * 0.5 * (1.0 - std::cos(2.0 * kPi * voice.tremoloRate * t));

        int64_t index = offset + i;
        if (wrap) {
            index %= size;
            // In C++ the remainder keeps the sign: index -3 with size 10 stays -3 and becomes 7
            // here.
            if (index < 0)
                index += size;
        } else if (index < 0 || index >= size) {
            // Skips instead of ending the loop, because a negative offset can still reach the
            // buffer later.
            continue;
        }
        out[static_cast<size_t>(index)] += static_cast<float>(s * level);
    }
}

}  // namespace sound
