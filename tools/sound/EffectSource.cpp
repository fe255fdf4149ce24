/*
 * Turns the text of a sound effect into one buffer of samples. A first pass hands each statement
 * to the output settings, then to the latest voice, so the order of statements decides which voice
 * a setting changes. When the text is read, a second pass works out the total length, and a third
 * mixes each voice with its repeats into the shared buffer. The tune renderer also uses the output
 * settings handled here.
 */
#include <algorithm>
#include <cmath>

#include "tools/sound/SoundSource.h"
#include "tools/sound/SourceText.h"
#include "tools/sound/Synth.h"

namespace sound {

namespace {

struct EffectVoice {
    Voice voice;
    double start = 0;         // seconds from the start of the sound
    int repeats = 1;          // how many times the voice sounds
    double repeatEvery = 0;   // seconds between the starts of the repeats
    double repeatGain = 1;    // level of each repeat relative to the one before
};

// The word count is checked before any word past the first is read. For example, "repeat 3 every
// 0.2 gain 0.5" sounds the voice 0, 0.2 and 0.4 seconds after its start, at 1, 0.5 and 0.25 times
// its volume.
void applyRepeat(const Statement& st, EffectVoice& ev)
{
    const auto& w = st.words;
    if (w.size() != 4 && !(w.size() == 6 && w[4] == "gain"))
        failAt(st, "expected 'repeat N every SECONDS [gain G]'");
    if (w[2] != "every")
        failAt(st, "expected 'repeat N every SECONDS [gain G]'");
    const double n = parseNumber(st, w[1]);
    if (n < 1 || n != std::floor(n))
        failAt(st, "repeat count must be a whole number from 1");
    ev.repeats = static_cast<int>(n);
    ev.repeatEvery = parseNumber(st, w[3]);
    if (w.size() == 6)
        ev.repeatGain = parseNumber(st, w[5]);
}

}  // namespace

// Returns false, with out unchanged, when the key is neither of its two, so that the caller can
// try its own settings next.
bool applyOutputSetting(const Statement& st, Rendering& out)
{
    const std::string& key = st.words[0];
    if (key != "rate" && key != "quality")
        return false;
    if (st.words.size() != 2)
        failAt(st, "'" + key + "' takes one value");
    const double v = parseNumber(st, st.words[1]);
    if (key == "rate") {
        if (v < 8000 || v > 48000 || v != std::floor(v))
            failAt(st, "rate must be a whole number from 8000 to 48000");
        out.rate = static_cast<int>(v);
    } else {
        // This is the range of the Vorbis encoder's VBR quality scale.
        if (v < -0.1 || v > 1.0)
            failAt(st, "quality runs from -0.1 to 1");
        out.quality = static_cast<float>(v);
    }
    return true;
}

Rendering renderEffect(const std::string& text)
{
    Rendering out;
    std::vector<EffectVoice> voices;
    for (const Statement& st : splitStatements(text)) {
        const std::string& key = st.words[0];
        if (applyOutputSetting(st, out))
            continue;
        if (key == "voice") {
            voices.emplace_back();
            // Each voice gets its own noise so that layered noises do not cancel.
            voices.back().voice.seed = static_cast<uint32_t>(voices.size() * 7919u);
            applyWave(st, voices.back().voice);
            continue;
        }
        // The remaining keys change the latest voice, so voices.back() needs at least one.
        if (voices.empty())
            failAt(st, "'" + key + "' before the first 'voice'");
        EffectVoice& ev = voices.back();
        if (applyVoiceSetting(st, ev.voice))
            continue;
        if (key == "at") {
            if (st.words.size() != 2)
                failAt(st, "'at' takes one time in seconds");
            ev.start = parseNumber(st, st.words[1]);
            if (ev.start < 0)
                failAt(st, "a voice cannot start before the sound");
        } else if (key == "repeat") {
            applyRepeat(st, ev);
        } else {
            failAt(st, "unknown setting '" + key + "'");
        }
    }
    if (voices.empty())
        throw SourceError("the effect has no voice");

    double length = 0;
    for (const EffectVoice& ev : voices) {
        // Start of the last repeat: a voice at 0.5 with 3 repeats every 0.2 gives 0.5 + 2 * 0.2 =
        // 0.9 seconds.
        const double last = ev.start + (ev.repeats - 1) * ev.repeatEvery;
        length = std::max(length, last + ev.voice.lengthSeconds());
    }
    // The rate is used only after all statements are read, so a "rate" line may stand anywhere in
    // the text.
    out.samples.assign(static_cast<size_t>(samplesFor(length, out.rate)), 0.0f);
    for (const EffectVoice& ev : voices) {
        // A working copy, because its volume changes from repeat to repeat.
        Voice v = ev.voice;
        for (int r = 0; r < ev.repeats; ++r) {
            // Computed from the voice's start each time, so the rounding to samples does not add
            // up over many repeats.
            const double start = ev.start + r * ev.repeatEvery;
            renderVoice(v, out.rate, out.samples, std::llround(start * out.rate), false);
            v.volume *= ev.repeatGain;
        }
    }
    return out;
}

}  // namespace sound
