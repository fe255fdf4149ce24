/*
 * Turns the text of a tune into one buffer of samples. Statements first fill a list of channels;
 * then each channel's note words become events timed in ticks, and the longest channel sets the
 * length of the tune. Each channel is rendered into a buffer of its own and added to the shared
 * output together with its echoes. A looping tune has exactly its length in ticks and wraps what
 * runs past the end, while other tunes get room for a tail, which is trimmed where it has faded
 * out.
 */
#include <algorithm>
#include <cmath>

#include "tools/sound/SoundSource.h"
#include "tools/sound/SourceText.h"
#include "tools/sound/Synth.h"

namespace sound {

namespace {

// A beat is a quarter note, whatever the tempo.
constexpr int kTicksPerBeat = kTicksPerWhole / 4;

// The channel's kit flag decides whether hz or drum is filled in. Rests produce no Note; they only
// move later ones.
struct Note {
    int tick = 0;       // start, from the start of the tune
    int ticks = 0;      // length
    double hz = 0;      // pitched channels
    char drum = 0;      // kit channels: 'k', 's', 'h' or 'o'
};

// Filled in two stages: the settings and the raw "notes" statements while the text is read, then
// events and lengthTicks by NoteReader.
struct Channel {
    std::string name;
    Voice voice;
    bool kit = false;
    double hold = 0.9;        // fraction of each note's length the key is held
    double transpose = 0;     // semitones
    int echoTicks = 0;        // delay of the echo, 0 for none
    double echoFeedback = 0;  // level of each echo relative to the one before
    // Kept unread because a "kit" line may follow the notes, and it changes what their pitch words
    // mean.
    std::vector<Statement> notes;  // the "notes" statements, read once the channel is complete
    std::vector<Note> events;
    int lengthTicks = 0;
};

// The drum kit: short voices built from noise and pitch drops.
std::vector<Voice> drumVoices(char drum)
{
    // Stays empty for an unknown letter, which readNote uses to tell whether a drum exists.
    std::vector<Voice> out;
    Voice v;  // gate left at attack + decay: the decay shapes each hit
    switch (drum) {
    case 'k':
        v.wave = Wave::Sine;
        v.freq.start = 150;
        v.freq.steps = {{48, 0.07}};
        v.env = {0.001, 0.22, 0.0, 0.005};
        v.volume = 1.0;
        out.push_back(v);
        v.wave = Wave::Noise;
        // The same v goes on to the second layer, so the pitch drop of the first has to be
        // cleared.
        v.freq = {};
        v.filter = FilterMode::Lowpass;
        v.cutoff.start = 1200;
        v.env = {0.0005, 0.015, 0.0, 0.005};
        v.volume = 0.25;
        out.push_back(v);
        break;
    case 's':
        v.wave = Wave::Noise;
        v.filter = FilterMode::Bandpass;
        v.cutoff.start = 2200;
        v.resonance = 0.6;
        v.env = {0.001, 0.14, 0.0, 0.005};
        v.volume = 0.9;
        out.push_back(v);
        v.wave = Wave::Triangle;
        // Without this the triangle layer would keep the bandpass of the noise layer.
        v.filter = FilterMode::None;
        v.freq.start = 200;
        v.freq.steps = {{140, 0.05}};
        v.env = {0.001, 0.07, 0.0, 0.005};
        v.volume = 0.6;
        out.push_back(v);
        break;
    case 'h':
    case 'o':
        v.wave = Wave::Noise;
        v.filter = FilterMode::Highpass;
        v.cutoff.start = 7000;
        // The two letters differ only here: 'h' dies away in 0.04 seconds, 'o' in 0.2.
        v.env = {0.001, drum == 'h' ? 0.04 : 0.2, 0.0, 0.005};
        v.volume = 0.45;
        out.push_back(v);
        break;
    default:
        break;
    }
    return out;
}

// Reads the channel's note words: "PITCH LENGTH" pairs, "|" bar lines (for
// the reader only) and "[ ... ]xN" repeats, which may nest.
class NoteReader {
public:
    // Joins all "notes" statements into one list, skipping the key word of each, so a repeat may
    // open in one statement and close in another. The words point into ch.notes for error
    // messages, so that vector must not change while the reader is in use.
    explicit NoteReader(Channel& ch) : m_ch(ch)
    {
        for (const Statement& st : ch.notes)
            for (size_t i = 1; i < st.words.size(); ++i)
                m_words.push_back({&st, st.words[i]});
    }

    // The final tick becomes the channel's length, so rests at the end count too.
    void read()
    {
        size_t pos = 0;
        readUntilClose(pos, false);
        m_ch.lengthTicks = m_tick;
    }

private:
    struct Word {
        const Statement* st;
        std::string text;
    };

    // Reads words from pos up to the matching close or the end of the list. Each "[" calls this
    // method again, and the shared pos lets the outer call go on where the inner one stopped.
    void readUntilClose(size_t& pos, bool inRepeat)
    {
        while (pos < m_words.size()) {
            const Word& w = m_words[pos];
            if (w.text == "|") {
                ++pos;
            } else if (w.text == "[") {
                const size_t firstEvent = m_ch.events.size();
                const int firstTick = m_tick;
                ++pos;
                readUntilClose(pos, true);
                // The inner call returns just past the closing word, so that word is at pos - 1.
                const int times = repeatCount(m_words[pos - 1]);
                // Fixed before copying starts, so the loop copies the first pass only and not its
                // own copies. Events from nested repeats are already in this range.
                const size_t lastEvent = m_ch.events.size();
                const int span = m_tick - firstTick;
                for (int t = 1; t < times; ++t) {
                    for (size_t e = firstEvent; e < lastEvent; ++e) {
                        Note n = m_ch.events[e];
                        // The body was played once while being read, so only times - 1 copies are
                        // added. With a span of 24 ticks and "]x3", they start 24 and 48 ticks
                        // later, and m_tick ends 72 after firstTick.
                        n.tick += span * t;
                        m_ch.events.push_back(n);
                    }
                }
                // Counts the full span, so a repeat that holds only rests still takes up time.
                m_tick = firstTick + span * times;
            } else if (w.text[0] == ']') {
                if (!inRepeat)
                    failAt(*w.st, "']' without '['");
                ++pos;
                return;
            } else {
                readNote(pos);
            }
        }
        // The words ran out inside a repeat. The list holds at least the "[", so back() exists.
        if (inRepeat)
            failAt(*m_words.back().st, "'[' without ']'");
    }

    // A plain "]" plays the body once and "]x3" three times. The size test comes first, so "]x"
    // without a number is refused here.
    int repeatCount(const Word& close)
    {
        if (close.text == "]")
            return 1;
        if (close.text.size() < 3 || close.text[1] != 'x')
            failAt(*close.st, "expected ']' or ']xN', got '" + close.text + "'");
        const double n = parseNumber(*close.st, close.text.substr(2));
        if (n < 1 || n != std::floor(n))
            failAt(*close.st, "repeat count must be a whole number from 1");
        return static_cast<int>(n);
    }

    // Takes two words at a time and moves the tick on by the length. The word after the pitch is
    // read as the length whatever it is, so a bar line may stand between pairs but not inside one.
    void readNote(size_t& pos)
    {
        const Word& pitch = m_words[pos];
        if (pos + 1 >= m_words.size())
            failAt(*pitch.st, "'" + pitch.text + "' needs a length");
        const int ticks = parseLength(*m_words[pos + 1].st, m_words[pos + 1].text);
        pos += 2;
        // A rest adds no event, only the time below.
        if (pitch.text != "r") {
            Note n;
            n.tick = m_tick;
            n.ticks = ticks;
            if (m_ch.kit) {
                if (pitch.text.size() != 1 || drumVoices(pitch.text[0]).empty())
                    failAt(*pitch.st, "unknown drum '" + pitch.text + "' (k, s, h, o)");
                n.drum = pitch.text[0];
            } else if (!noteFrequency(pitch.text, n.hz)) {
                failAt(*pitch.st, "not a note name: '" + pitch.text + "'");
            }
            m_ch.events.push_back(n);
        }
        m_tick += ticks;
    }

    Channel& m_ch;
    std::vector<Word> m_words;
    int m_tick = 0;
};

// The tune's own keys are tested first and the general voice settings last. That order lets "freq"
// and "gate" be refused here before applyVoiceSetting sees them.
void applyChannelSetting(const Statement& st, Channel& ch)
{
    const std::string& key = st.words[0];
    if (key == "voice") {
        applyWave(st, ch.voice);
    } else if (key == "kit") {
        ch.kit = true;
    } else if (key == "notes") {
        ch.notes.push_back(st);
    } else if (key == "hold" || key == "transpose") {
        if (st.words.size() != 2)
            failAt(st, "'" + key + "' takes one value");
        (key == "hold" ? ch.hold : ch.transpose) = parseNumber(st, st.words[1]);
    } else if (key == "echo") {
        if (st.words.size() != 3)
            failAt(st, "expected 'echo LENGTH FEEDBACK'");
        ch.echoTicks = parseLength(st, st.words[1]);
        ch.echoFeedback = parseNumber(st, st.words[2]);
        // Feedback below 1 makes each echo weaker, which is what ends the echo loop in renderMusic
        // and keeps the tail finite.
        if (ch.echoFeedback < 0 || ch.echoFeedback >= 1)
            failAt(st, "echo feedback must lie in [0, 1)");
    } else if (key == "freq" || key == "gate") {
        failAt(st, "'" + key + "' is set by each note in a tune");
    } else if (!applyVoiceSetting(st, ch.voice)) {
        failAt(st, "unknown setting '" + key + "'");
    }
}

}  // namespace

Rendering renderMusic(const std::string& text)
{
    Rendering out;
    // The default for tunes; a "quality" statement replaces it.
    out.quality = 0.1f;
    double tempo = 120;
    bool loop = false;
    std::vector<Channel> channels;
    for (const Statement& st : splitStatements(text)) {
        const std::string& key = st.words[0];
        if (applyOutputSetting(st, out))
            continue;
        if (key == "tempo") {
            if (st.words.size() != 2)
                failAt(st, "'tempo' takes beats per minute");
            tempo = parseNumber(st, st.words[1]);
            if (tempo < 20 || tempo > 400)
                failAt(st, "tempo must lie between 20 and 400");
        } else if (key == "loop") {
            if (st.words.size() != 2 || (st.words[1] != "on" && st.words[1] != "off"))
                failAt(st, "expected 'loop on' or 'loop off'");
            loop = st.words[1] == "on";
        } else if (key == "channel") {
            if (st.words.size() != 2)
                failAt(st, "'channel' takes a name");
            channels.emplace_back();
            channels.back().name = st.words[1];
            channels.back().voice.seed = static_cast<uint32_t>(channels.size() * 104729u);
        } else if (channels.empty()) {
            failAt(st, "'" + key + "' before the first 'channel'");
        } else {
            applyChannelSetting(st, channels.back());
        }
    }
    if (channels.empty())
        throw SourceError("the tune has no channel");

    // All channels are read before any is rendered, because the buffer size depends on the longest
    // one.
    int lengthTicks = 0;
    for (Channel& ch : channels) {
        NoteReader(ch).read();
        lengthTicks = std::max(lengthTicks, ch.lengthTicks);
    }
    // A shorter channel would fall silent before each return to the start.
    if (loop) {
        for (const Channel& ch : channels)
            if (ch.lengthTicks != lengthTicks)
                throw SourceError("channel '" + ch.name + "' lasts " + std::to_string(ch.lengthTicks) +
                                  " ticks, the longest " + std::to_string(lengthTicks) +
                                  ": a loop needs all channels equally long");
    }

    // Every note starts on a whole sample, rounded from its exact tick time,
    // so the loop is an exact number of samples and nothing drifts.
    const double samplesPerTick = out.rate * 60.0 / (tempo * kTicksPerBeat);
    // At rate 48000 and tempo 120, a beat is 48000 * 60 / 120 = 24000 samples, shared out over
    // kTicksPerBeat ticks.
    auto sampleAt = [samplesPerTick](int tick) { return std::llround(tick * samplesPerTick); };
    const int64_t loopSamples = sampleAt(lengthTicks);

    // A loop gets no extra room, since its notes and echoes wrap round to the start.
    int64_t total = loopSamples;
    if (!loop) {
        double tail = 0;
        for (const Channel& ch : channels) {
            double echoTail = 0;
            // Echo delay in seconds times the number of echoes until the level falls below 0.001.
            // With feedback 0.5, log(0.001) / log(0.5) is about 9.97, so room is made for 10.
            if (ch.echoTicks > 0 && ch.echoFeedback > 0)
                echoTail = ch.echoTicks * samplesPerTick / out.rate *
                           std::ceil(std::log(0.001) / std::log(ch.echoFeedback));
            tail = std::max(tail, ch.voice.env.release + 0.25 + echoTail);
        }
        total += samplesFor(tail, out.rate);
    }
    out.loops = loop;
    out.samples.assign(static_cast<size_t>(total), 0.0f);

    for (const Channel& ch : channels) {
        // Holds this channel alone. The echoes below are read from it, so mixing straight into
        // out.samples would echo the other channels as well.
        std::vector<float> dry(out.samples.size(), 0.0f);
        // Frequency factor: 12 semitones give 2, and -12 give 0.5.
        const double transpose = std::pow(2.0, ch.transpose / 12.0);
        for (const Note& n : ch.events) {
            const int64_t start = sampleAt(n.tick);
            // Measured between two rounded positions, so the length agrees with the samples on
            // which this note and the next one start.
            const double seconds = static_cast<double>(sampleAt(n.tick + n.ticks) - start) / out.rate;
            // A drum takes only the volume from the channel's voice. Its length word just places
            // the notes after it; hold and transpose have no effect.
            if (ch.kit) {
                for (Voice v : drumVoices(n.drum)) {
                    v.volume *= ch.voice.volume;
                    renderVoice(v, out.rate, dry, start, loop);
                }
            } else {
                Voice v = ch.voice;
                v.freq = {};
                v.freq.start = n.hz * transpose;
                // With hold 0.9, a note of 0.5 seconds has a gate of 0.45.
                v.gate = seconds * ch.hold;
                renderVoice(v, out.rate, dry, start, loop);
            }
        }
        // Echo taps added after the fact: the same as a feedback delay line,
        // and in a loop it wraps round like the notes do.
        const int64_t size = static_cast<int64_t>(dry.size());
        double gain = 1.0;
        // Tap 0 is the dry sound itself. With feedback 0.5 the gains run 1, 0.5, 0.25 and so on to
        // about 0.00195 at tap 9; the next is below 0.001 and ends the loop.
        for (int tap = 0; gain >= 0.001; ++tap, gain *= ch.echoFeedback) {
            const int64_t delay = sampleAt(ch.echoTicks * tap);
            for (int64_t i = 0; i < size; ++i) {
                int64_t j = i + delay;
                // The modulo also covers a delay longer than the whole loop.
                if (loop)
                    j %= size;
                else if (j >= size)
                    break;
                out.samples[static_cast<size_t>(j)] += static_cast<float>(dry[static_cast<size_t>(i)] * gain);
            }
            // Without a delay, further taps would land on the dry sound and only make it louder.
            if (ch.echoTicks == 0 || ch.echoFeedback == 0)
                break;
        }
    }

    // Cuts the unused part of the tail. A tune that is silent throughout ends up empty, which
    // buildSound reports as an error. A loop is left alone because its length must stay exact.
    if (!loop) {
        size_t end = out.samples.size();
        while (end > 0 && std::fabs(out.samples[end - 1]) < 1e-4f)
            --end;
        out.samples.resize(end);
    }
    return out;
}

}  // namespace sound
