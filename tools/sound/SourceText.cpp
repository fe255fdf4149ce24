/*
 * Turns source text into statements and fills a Voice from them. splitStatements cuts the text
 * into word lists that carry their line number; the parsers after it take the Statement along so
 * that failAt can name that line. applyWave and applyVoiceSetting write straight into the caller's
 * Voice, one statement at a time, so settings that a source leaves out keep their earlier values.
 * Nothing is remembered between calls. A fault leaves by exception, and the Voice may by then be
 * partly changed.
 */
#include "tools/sound/SourceText.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sound {

namespace {

// Reads "V [-> V over T]..." from words[first...]; stops at the first word of
// key=value form and returns its index.
size_t parseSlide(const Statement& st, size_t first, Slide& slide)
{
    const auto& w = st.words;
    if (first >= w.size())
        failAt(st, "'" + w[0] + "' needs a value");
    // The filter cutoff is read here as well as the pitch, so a cutoff may also be given as a note
    // name.
    slide.start = parseFrequency(st, w[first]);
    slide.steps.clear();
    size_t i = first + 1;
    // Each move takes four words. For "freq 880 -> 1320 over 0.05" with first = 1, i starts at 2,
    // one step is stored and 6 is returned, which is the word count, so nothing is left over.
    while (i < w.size() && w[i] == "->") {
        if (i + 3 >= w.size() || w[i + 2] != "over")
            failAt(st, "expected '-> VALUE over SECONDS'");
        Slide::Step step;
        step.to = parseFrequency(st, w[i + 1]);
        step.over = parseNumber(st, w[i + 3]);
        // Slide::at adds the durations up to find the current step, so time must not run
        // backwards. Zero is allowed and makes a jump.
        if (step.over < 0)
            failAt(st, "a slide cannot take negative time");
        slide.steps.push_back(step);
        i += 4;
    }
    return i;
}

// Applies key=value words from words[first...] through set(key, number).
template <typename Setter>
void parseKeyValues(const Statement& st, size_t first, Setter set)
{
    for (size_t i = first; i < st.words.size(); ++i) {
        std::string key, value;
        // The number is parsed before the setter sees the key, so a malformed value is reported
        // ahead of an unknown key. The setter returns false to refuse a setting.
        if (!splitKeyValue(st.words[i], key, value))
            failAt(st, "expected key=value, got '" + st.words[i] + "'");
        if (!set(key, parseNumber(st, value)))
            failAt(st, "unknown setting '" + key + "' for '" + st.words[0] + "'");
    }
}

}  // namespace

std::vector<Statement> splitStatements(const std::string& text)
{
    std::vector<Statement> out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so that messages give the line as an editor shows it.
        ++number;
        // A comment starts at a '#' that begins a word, so "F#5" stays a note.
        for (size_t i = 0; i < line.size(); ++i) {
            // The ';' belongs in this test because statements are not split yet. Removing the
            // comment first also keeps a ';' inside it from starting a statement.
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t' || line[i - 1] == ';')) {
                line.erase(i);
                break;
            }
        }
        std::string spaced;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line.compare(i, 2, "->") == 0) {
                spaced += " -> ";
                // Steps over the '>' as well, since both characters have been copied.
                ++i;
            } else if (line[i] == ';' || line[i] == '\t' || line[i] == '\r') {
                spaced += line[i] == ';' ? ";" : " ";
            } else {
                spaced += line[i];
            }
        }
        std::istringstream parts(spaced);
        std::string part;
        while (std::getline(parts, part, ';')) {
            Statement st;
            st.line = number;
            std::istringstream words(part);
            std::string word;
            while (words >> word)
                st.words.push_back(word);
            // Empty parts, as from a trailing ';', are dropped here. Each statement therefore has
            // a words[0], which the setting parsers read without a check.
            if (!st.words.empty())
                out.push_back(std::move(st));
        }
    }
    return out;
}

void failAt(const Statement& st, const std::string& message)
{
    throw SourceError("line " + std::to_string(st.line) + ": " + message);
}

double parseNumber(const Statement& st, const std::string& word)
{
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12ms" leaves end on the 'm' and is
    // refused. The finite test also turns away "inf", "nan" and overflowing values such as
    // "1e999".
    if (word.empty() || *end != '\0' || !std::isfinite(v))
        failAt(st, "not a number: '" + word + "'");
    return v;
}

bool noteFrequency(const std::string& word, double& hz)
{
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // Only capital letters name notes, and the length test makes word[1] below a real character.
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G')
        return false;
    int semitone = kSemitone[word[0] - 'A'];
    size_t i = 1;
    // The semitone may leave the range 0 to 11 here without harm: "Cb4" gives -1, which is 10
    // semitones below A4, the same pitch as B3.
    if (word[i] == '#') {
        ++semitone;
        ++i;
    } else if (word[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= word.size())
        return false;
    int octave = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return false;
        octave = octave * 10 + (word[i] - '0');
    }
    // Counts semitones from A4, the 9 being the place of A within its octave. "C5" gives 12 + 0 -
    // 9 = 3, and 440 * 2^(3/12) is about 523.25 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    hz = 440.0 * std::pow(2.0, fromA4 / 12.0);
    return true;
}

double parseFrequency(const Statement& st, const std::string& word)
{
    double hz = 0;
    // Note names are tried first; a word that fails as a note is then read as a number, so the
    // error message speaks of numbers.
    if (noteFrequency(word, hz))
        return hz;
    hz = parseNumber(st, word);
    if (hz < 0)
        failAt(st, "a frequency cannot be negative");
    return hz;
}

int parseLength(const Statement& st, const std::string& word)
{
    int total = 0;
    std::istringstream parts(word);
    std::string part;
    // Sums the tied parts in whole ticks: "8." is 24 + 12 = 36, "8t" is 24 * 2 / 3 = 16, and "2+8"
    // is 96 + 24 = 120.
    while (std::getline(parts, part, '+')) {
        bool dotted = false, triplet = false;
        if (!part.empty() && part.back() == '.') {
            dotted = true;
            part.pop_back();
        } else if (!part.empty() && part.back() == 't') {
            triplet = true;
            part.pop_back();
        }
        int division = 0;
        for (char c : part) {
            if (c < '0' || c > '9') {
                // Zero marks a bad character, so that the test after the loop refuses the part.
                division = 0;
                break;
            }
            division = division * 10 + (c - '0');
        }
        if (part.empty() || division <= 0 || kTicksPerWhole % division != 0)
            failAt(st, "not a note length: '" + word + "'");
        int ticks = kTicksPerWhole / division;
        if (dotted) {
            // Lengths must stay whole ticks or channels would drift apart. "64" is 3 ticks, so it
            // cannot be dotted, though "64t" works and gives 2.
            if (ticks % 2)
                failAt(st, "note too short to dot: '" + word + "'");
            ticks += ticks / 2;
        }
        if (triplet) {
            if (ticks % 3)
                failAt(st, "note too short for a triplet: '" + word + "'");
            ticks = ticks * 2 / 3;
        }
        total += ticks;
    }
    // Catches an empty word, for which the loop above does not run at all.
    if (total <= 0)
        failAt(st, "not a note length: '" + word + "'");
    return total;
}

bool splitKeyValue(const std::string& word, std::string& key, std::string& value)
{
    const size_t eq = word.find('=');
    // A word such as "=5" has no key and is refused. "q=" passes with an empty value, which
    // parseNumber then rejects.
    if (eq == std::string::npos || eq == 0)
        return false;
    key = word.substr(0, eq);
    value = word.substr(eq + 1);
    return true;
}

void applyWave(const Statement& st, Voice& voice)
{
    if (st.words.size() < 2)
        failAt(st, "'voice' needs a wave: square, triangle, saw, sine or noise");
    const std::string& name = st.words[1];
    if (name == "square")
        voice.wave = Wave::Square;
    else if (name == "triangle")
        voice.wave = Wave::Triangle;
    else if (name == "saw")
        voice.wave = Wave::Saw;
    else if (name == "sine")
        voice.wave = Wave::Sine;
    else if (name == "noise")
        voice.wave = Wave::Noise;
    else
        failAt(st, "unknown wave '" + name + "'");
    parseKeyValues(st, 2, [&voice](const std::string& key, double v) {
        if (key == "duty")
            voice.duty = v;
        else if (key == "seed")
            voice.seed = static_cast<uint32_t>(v);
        else
            return false;
        return true;
    });
    // Both ends are excluded because the square would then stay at one level and have no pulse.
    if (voice.duty <= 0 || voice.duty >= 1)
        failAt(st, "duty must lie between 0 and 1");
}

bool applyVoiceSetting(const Statement& st, Voice& voice)
{
    const std::string& key = st.words[0];
    if (key == "freq") {
        // A slide ends at the first word that is not "->", so a lower index means stray words
        // follow.
        if (parseSlide(st, 1, voice.freq) != st.words.size())
            failAt(st, "unexpected words after the frequency");
    } else if (key == "env") {
        parseKeyValues(st, 1, [&voice](const std::string& k, double v) {
            if (v < 0)
                return false;
            if (k == "a")
                voice.env.attack = v;
            else if (k == "d")
                voice.env.decay = v;
            else if (k == "s")
                voice.env.sustain = v;
            else if (k == "r")
                voice.env.release = v;
            else
                return false;
            return true;
        });
        if (voice.env.sustain > 1)
            failAt(st, "sustain is a level from 0 to 1");
    } else if (key == "gate") {
        if (st.words.size() != 2)
            failAt(st, "'gate' takes one value");
        voice.gate = parseNumber(st, st.words[1]);
    } else if (key == "vol") {
        if (st.words.size() != 2)
            failAt(st, "'vol' takes one value");
        voice.volume = parseNumber(st, st.words[1]);
    } else if (key == "vibrato" || key == "tremolo") {
        // Both values start at 0, so a key left out sets 0 rather than keeping the voice's earlier
        // value. A depth of 0 turns the effect off in renderVoice.
        double rate = 0, depth = 0;
        parseKeyValues(st, 1, [&](const std::string& k, double v) {
            if (k == "rate")
                rate = v;
            else if (k == "depth")
                depth = v;
            else
                return false;
            return true;
        });
        if (key == "vibrato") {
            voice.vibratoRate = rate;
            voice.vibratoDepth = depth;
        } else {
            voice.tremoloRate = rate;
            voice.tremoloDepth = depth;
        }
    } else if (key == "filter") {
        if (st.words.size() < 3)
            failAt(st, "'filter' needs a mode and a cutoff");
        const std::string& mode = st.words[1];
        if (mode == "lowpass")
            voice.filter = FilterMode::Lowpass;
        else if (mode == "highpass")
            voice.filter = FilterMode::Highpass;
        else if (mode == "bandpass")
            voice.filter = FilterMode::Bandpass;
        else
            failAt(st, "unknown filter '" + mode + "'");
        // The slide may be any number of moves long, so the key=value words start where it
        // stopped: "filter lowpass 800 -> 200 over 0.3 q=2" resumes at index 7.
        const size_t rest = parseSlide(st, 2, voice.cutoff);
        parseKeyValues(st, rest, [&voice](const std::string& k, double v) {
            if (k != "q" || v <= 0)
                return false;
            voice.resonance = v;
            return true;
        });
    } else {
        return false;
    }
    return true;
}

}  // namespace sound
