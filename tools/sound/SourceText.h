// Reading the sound sources: splitting a text into statements of words, and
// the value syntax both source kinds share — numbers, note names, note lengths,
// key=value words and the voice settings (wave, freq, env, vol, vibrato,
// tremolo, filter). A fault throws SourceError with "line N: message".
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sound/Synth.h"

namespace sound {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One statement: the words of one line, or of one ';'-separated part of it.
struct Statement {
    int line = 0;
    std::vector<std::string> words;
};

// A '#' at the start of a word starts a comment; line ends and ';' end statements; "->" is always a
// word of its own, so "880->1320" reads as three words.
std::vector<Statement> splitStatements(const std::string& text);

[[noreturn]] void failAt(const Statement& st, const std::string& message);

double parseNumber(const Statement& st, const std::string& word);

// "A4" = 440 Hz, equal temperament; sharps '#', flats 'b'. False if word is no note name.
bool noteFrequency(const std::string& word, double& hz);

// A frequency in Hz, or a note name.
double parseFrequency(const Statement& st, const std::string& word);

// Note lengths count in ticks, a whole note being this many.
constexpr int kTicksPerWhole = 192;

// "4" quarter, "8." dotted eighth, "8t" triplet eighth, "2+8" a tie of both.
int parseLength(const Statement& st, const std::string& word);

// Splits "key=value"; false if the word has no '='.
bool splitKeyValue(const std::string& word, std::string& key, std::string& value);

// Applies a voice setting (freq, env, gate, vol, vibrato, tremolo, filter) to
// voice. False if the statement's first word is none of these, so the caller
// can try its own keywords.
bool applyVoiceSetting(const Statement& st, Voice& voice);

// Reads the words after "voice": a wave name, then optional duty=, seed=.
void applyWave(const Statement& st, Voice& voice);

}  // namespace sound
