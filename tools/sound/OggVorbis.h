// Ogg Vorbis encoding of the rendered sounds, and decoding for the checks.
// The encoder is deterministic: a fixed stream serial number, no date or
// other outside value in the headers, so equal samples give equal bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

// Encodes mono float samples (-1 .. 1) at rate with VBR quality; title goes
// into the comment header. Empty result and a message in error on failure.
std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& samples, int rate, float quality,
                                     const std::string& title, std::string& error);

struct DecodedSound {
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;               // samples per channel, as the stream declares
    std::vector<float> interleaved;   // frames * channels decoded samples
};

// Decodes a whole Ogg Vorbis stream held in memory; false with a message on failure.
bool decodeOggVorbis(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error);

}  // namespace sound
