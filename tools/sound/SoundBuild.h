// Building the game's sound files from their sources. The manifest
// "sounds.txt" in the source folder lists one source per line, relative to
// that folder ("strike1.sfx", "BGM/rave001.mus"); each becomes the Ogg file
// of the same stem under the output folder ("strike1.ogg", "BGM/rave001.ogg"),
// which is what the game's player loads for "sound/strike1.m4a".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound/SoundSource.h"

namespace sound {

struct BuiltSound {
    std::string source;           // manifest entry
    std::string output;           // path of the Ogg file relative to the output folder
    Rendering rendering;
    float peak = 0;               // largest sample magnitude before encoding
    float decodedPeak = 0;        // the same after an encode and decode round trip
    std::vector<uint8_t> ogg;
};

// Reads the manifest of sourceDir; false with a message on failure.
bool readManifest(const std::string& sourceDir, std::vector<std::string>& entries, std::string& error);

// "BGM/rave001.mus" -> "BGM/rave001.ogg".
std::string outputNameFor(const std::string& entry);

// Renders and encodes one manifest entry. Fails on a source fault, and when
// the mix or its decoded stream would clip (peak above 0.98), so that volumes
// get fixed at the source; lossy coding of noise can overshoot the mix.
bool buildSound(const std::string& sourceDir, const std::string& entry, BuiltSound& out, std::string& error);

// Writes bytes to outDir/relative, creating folders; false with a message on failure.
bool writeOutput(const std::string& outDir, const std::string& relative, const std::vector<uint8_t>& bytes,
                 std::string& error);

bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace sound
