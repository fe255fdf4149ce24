// The two kinds of sound source text and their rendering to samples.
//
// An effect (.sfx) is a list of voices, each started by "voice WAVE" and
// followed by its settings, for example
//     voice square duty=0.25; freq 880 -> 1320 over 0.05
//     env a=0.002 d=0.08 s=0 r=0.02; vol 0.6; at 0.1; repeat 3 every 0.12 gain 0.5
// A tune (.mus) has a tempo and channels of notes such as "C5 8 E5 8 G5 4 r 4",
// with "[ ... ]x2" repeats and an optional "kit" channel of drum letters
// (k kick, s snare, h closed hat, o open hat). With "loop on" the channels
// must all last the same, and the rendering is one exact loop whose note tails
// wrap round to its start, so that looped playback has no seam.
#pragma once

#include <string>
#include <vector>

namespace sound {

struct Statement;

struct Rendering {
    int rate = 22050;        // samples per second, mono
    float quality = 0.2f;    // Vorbis VBR quality, -0.1 .. 1
    bool loops = false;      // the samples are one loop of a looping track
    std::vector<float> samples;
};

// Both throw SourceError with the line of a fault in the text.
Rendering renderEffect(const std::string& text);
Rendering renderMusic(const std::string& text);

// The output settings both kinds share: "rate N" and "quality Q". True when st was one.
bool applyOutputSetting(const Statement& st, Rendering& out);

}  // namespace sound
