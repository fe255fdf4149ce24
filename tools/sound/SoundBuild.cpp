/*
 * Builds the sounds listed in a manifest, one entry at a time, and offers the file access this
 * needs. An entry's source text is rendered by the function its extension selects, checked for
 * silence and level, encoded, and decoded again to check the level of the result. The built sound
 * stays in memory; writing it to disk is a separate call. Failures are reported as false with a
 * message that names the file.
 */
#include "tools/sound/SoundBuild.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/sound/OggVorbis.h"
#include "tools/sound/SourceText.h"

namespace sound {

namespace {

// Applies to the rendered samples and to the decoded ones, just under the full scale of 1.
constexpr float kMaxPeak = 0.98f;

bool readFileText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// The size is compared first, since the subtraction would wrap round for a string shorter than
// tail.
bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Entries keep the order of the manifest. On a bad line, entries still holds those read before it,
// so use it only when the result is true.
bool readManifest(const std::string& sourceDir, std::vector<std::string>& entries, std::string& error)
{
    std::string text;
    const std::string path = sourceDir + "/sounds.txt";
    if (!readFileText(path, text)) {
        error = path + ": cannot read the manifest";
        return false;
    }
    entries.clear();
    for (const Statement& st : splitStatements(text)) {
        if (st.words.size() != 1 || !(endsWith(st.words[0], ".sfx") || endsWith(st.words[0], ".mus"))) {
            error = path + ": line " + std::to_string(st.line) + ": expected one .sfx or .mus file";
            return false;
        }
        entries.push_back(st.words[0]);
    }
    return true;
}

// Only the part after the last dot is replaced: "a.b.mus" becomes "a.b.ogg".
std::string outputNameFor(const std::string& entry)
{
    const size_t dot = entry.rfind('.');
    return (dot == std::string::npos ? entry : entry.substr(0, dot)) + ".ogg";
}

// Each stage needs the one before, and the first failure ends the build. By then out may be partly
// filled, so only a true result makes it usable.
bool buildSound(const std::string& sourceDir, const std::string& entry, BuiltSound& out, std::string& error)
{
    out = BuiltSound();
    out.source = entry;
    out.output = outputNameFor(entry);
    std::string text;
    if (!readFileText(sourceDir + "/" + entry, text)) {
        error = entry + ": cannot read the source";
        return false;
    }
    try {
        // Any other extension counts as an effect; readManifest lets only .sfx and .mus through.
        out.rendering = endsWith(entry, ".mus") ? renderMusic(text) : renderEffect(text);
    } catch (const SourceError& e) {
        error = entry + ": " + e.what();
        return false;
    }
    // Catches an effect of length zero and a tune whose samples were all trimmed away.
    if (out.rendering.samples.empty()) {
        error = entry + ": the sound is silent";
        return false;
    }
    for (float s : out.rendering.samples)
        out.peak = std::max(out.peak, std::fabs(s));
    if (out.peak > kMaxPeak) {
        error = entry + ": the mix peaks at " + std::to_string(out.peak) + " and would clip; lower the volumes";
        return false;
    }
    std::string title = std::filesystem::path(entry).stem().string();
    out.ogg = encodeOggVorbis(out.rendering.samples, out.rendering.rate, out.rendering.quality, title, error);
    if (out.ogg.empty()) {
        error = entry + ": " + error;
        return false;
    }
    // Vorbis is lossy, so decoded peaks can be higher than the rendered ones. A mix that passed
    // the first test may still exceed the limit here.
    DecodedSound decoded;
    if (!decodeOggVorbis(out.ogg, decoded, error)) {
        error = entry + ": the encoded stream does not decode: " + error;
        return false;
    }
    for (float s : decoded.interleaved)
        out.decodedPeak = std::max(out.decodedPeak, std::fabs(s));
    if (out.decodedPeak > kMaxPeak) {
        error = entry + ": the encoded stream peaks at " + std::to_string(out.decodedPeak) +
                " and would clip; lower the volumes";
        return false;
    }
    return true;
}

bool writeOutput(const std::string& outDir, const std::string& relative, const std::vector<uint8_t>& bytes,
                 std::string& error)
{
    const std::filesystem::path path = std::filesystem::path(outDir) / relative;
    std::error_code ec;
    // The error code is not examined: if the directory is missing, the file cannot be opened and
    // the test below reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so it comes before the test to let a late write
    // error show.
    out.close();
    if (!out) {
        error = path.string() + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace sound
