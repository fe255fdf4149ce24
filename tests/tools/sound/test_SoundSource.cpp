// The sound source syntax: note names and lengths, faults reported with their
// line, and looping tunes whose note tails wrap round to the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/sound/SoundSource.h"
#include "tools/sound/SourceText.h"

namespace {

TEST(SoundSource, NoteNamesAndLengths)
{
    struct Case {
        const char* name;
        double hz;
    } notes[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.6256}, {"C#4", 277.1826}, {"Db4", 277.1826},
                 {"B3", 246.9417}, {"Bb2", 116.5409}, {"G#6", 1661.219}};
    for (const Case& c : notes) {
        double hz = 0;
        ASSERT_TRUE(sound::noteFrequency(c.name, hz)) << c.name;
        EXPECT_NEAR(hz, c.hz, 0.001) << c.name;
    }
    for (const char* bad : {"H4", "A", "r", "Cx4", "a4", "C#"}) {
        double hz = 0;
        EXPECT_FALSE(sound::noteFrequency(bad, hz)) << bad;
    }

    const sound::Statement st{1, {}};
    struct Length {
        const char* word;
        int ticks;
    } lengths[] = {{"1", 192}, {"4", 48}, {"8", 24}, {"16", 12}, {"4.", 72}, {"8t", 16}, {"2+8", 120}, {"2.", 144}};
    for (const Length& l : lengths)
        EXPECT_EQ(sound::parseLength(st, l.word), l.ticks) << l.word;
    for (const char* bad : {"0", "5", "x", "", "4..", "+"})
        EXPECT_THROW(sound::parseLength(st, bad), sound::SourceError) << bad;
}

TEST(SoundSource, FaultsNameTheirLine)
{
    struct Case {
        bool music;
        const char* text;
        const char* message;  // part of the expected message
    } cases[] = {
        {false, "vol 0.5", "line 1: 'vol' before the first 'voice'"},
        {false, "voice square\nvoice organ", "line 2: unknown wave 'organ'"},
        {false, "voice sine; freq 440 -> 880", "line 1: expected '-> VALUE over SECONDS'"},
        {false, "voice sine\nenv a=0.1 z=2", "line 2: unknown setting 'z'"},
        {false, "voice sine\n\nfilter notch 300", "line 3: unknown filter 'notch'"},
        {false, "voice sine; repeat 0 every 0.1", "repeat count must be a whole number"},
        {false, "quality 3\nvoice sine", "line 1: quality runs from -0.1 to 1"},
        {false, "# nothing here", "no voice"},
        {true, "tempo 120\nnotes C4 4", "line 2: 'notes' before the first 'channel'"},
        {true, "channel a\nnotes C4 4 D4", "line 2: 'D4' needs a length"},
        {true, "channel a\nnotes H4 4", "not a note name: 'H4'"},
        {true, "channel a\nkit\nnotes k 4 x 4", "line 3: unknown drum 'x'"},
        {true, "channel a\nnotes [ C4 4 ]x2 ]", "']' without '['"},
        {true, "channel a\nnotes [ C4 4", "'[' without ']'"},
        {true, "channel a\nfreq 440", "'freq' is set by each note"},
        {true, "loop on\nchannel a\nnotes C4 4\nchannel b\nnotes C4 2", "channel 'a' lasts 48 ticks, the longest 96"},
    };
    for (const Case& c : cases) {
        try {
            if (c.music)
                sound::renderMusic(c.text);
            else
                sound::renderEffect(c.text);
            ADD_FAILURE() << "no fault reported for: " << c.text;
        } catch (const sound::SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "for: " << c.text << "\ngot: " << e.what();
        }
    }
}

TEST(SoundSource, EffectLengthCoversEveryVoiceAndRepeat)
{
    // The second voice starts at 0.1 s and repeats twice 0.2 s apart; each
    // sounds 0.05 + 0.01 s, so the effect ends at 0.1 + 0.2 + 0.06 s.
    const sound::Rendering r = sound::renderEffect(
        "rate 10000\n"
        "voice square; env a=0.001 d=0.01 s=0 r=0.001\n"
        "voice sine; freq 500; env a=0.01 d=0.04 s=0 r=0.01; at 0.1; repeat 2 every 0.2 gain 0.5\n");
    EXPECT_EQ(r.rate, 10000);
    EXPECT_FALSE(r.loops);
    EXPECT_EQ(r.samples.size(), 3600u);
    // The repeat sounds at half the level of the first.
    float first = 0, second = 0;
    for (size_t i = 1000; i < 1600; ++i)
        first = std::max(first, std::fabs(r.samples[i]));
    for (size_t i = 3000; i < 3600; ++i)
        second = std::max(second, std::fabs(r.samples[i]));
    EXPECT_NEAR(second, first * 0.5f, 0.01f);
}

TEST(SoundSource, LoopingTuneWrapsNoteTailsToItsStart)
{
    // One bar at 120 bpm is exactly 2 s; the last quarter's release runs past
    // the loop's end and must come back in at its start.
    const char* tune =
        "rate 8000\ntempo 120\nloop %s\n"
        "channel a\nvoice sine; env a=0.001 d=0.0 s=1 r=0.2; hold 1\n"
        "notes r 4 r 4 r 4 A4 4\n";
    char text[256];
    std::snprintf(text, sizeof text, tune, "on");
    const sound::Rendering looped = sound::renderMusic(text);
    std::snprintf(text, sizeof text, tune, "off");
    const sound::Rendering once = sound::renderMusic(text);

    EXPECT_TRUE(looped.loops);
    ASSERT_EQ(looped.samples.size(), 16000u);
    ASSERT_GT(once.samples.size(), 16000u);
    auto peakOf = [](const std::vector<float>& s, size_t from, size_t to) {
        float p = 0;
        for (size_t i = from; i < to && i < s.size(); ++i)
            p = std::max(p, std::fabs(s[i]));
        return p;
    };
    EXPECT_GT(peakOf(looped.samples, 0, 400), 0.05f);          // the tail, wrapped
    EXPECT_EQ(peakOf(looped.samples, 1700, 12000), 0.0f);      // then the rests
    EXPECT_EQ(peakOf(once.samples, 0, 12000), 0.0f);           // without the loop, silence
    for (size_t i = 0; i < 1600; ++i) {                        // the wrapped tail is the one-shot's
        const size_t j = 16000 + i;
        ASSERT_NEAR(looped.samples[i], j < once.samples.size() ? once.samples[j] : 0.0f, 1e-4f) << i;
    }
}

}  // namespace
