// soundgen: renders the sound sources into the game's Ogg Vorbis files, or
// checks existing Ogg files.
//
//   soundgen SOURCE_DIR OUT_DIR     build every sound of SOURCE_DIR/sounds.txt into OUT_DIR
//   soundgen --check FILE.ogg ...   decode each file and print its length and peak
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sound/OggVorbis.h"
#include "tools/sound/SoundBuild.h"

namespace {

// Builds the entries in manifest order and returns the exit code: 1 if the manifest cannot be read
// or at least one entry failed, otherwise 0.
int buildAll(const std::string& sourceDir, const std::string& outDir)
{
    std::vector<std::string> entries;
    std::string error;
    if (!sound::readManifest(sourceDir, entries, error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
    }
    size_t totalBytes = 0;
    int failures = 0;
    // Goes on past a failing source, so that one run reports every fault.
    for (const std::string& entry : entries) {
        sound::BuiltSound built;
        // The order matters: writeOutput runs only after a successful build, so a failed entry
        // writes nothing. Whichever call fails leaves its message in error.
        if (!sound::buildSound(sourceDir, entry, built, error) ||
            !sound::writeOutput(outDir, built.output, built.ogg, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            ++failures;
            continue;
        }
        totalBytes += built.ogg.size();
        const double seconds = static_cast<double>(built.rendering.samples.size()) / built.rendering.rate;
        std::printf("%-40s %7.3f s %7zu samples%s  peak %.3f, decoded %.3f  %7zu bytes\n", built.output.c_str(),
                    seconds, built.rendering.samples.size(), built.rendering.loops ? " loop" : "     ", built.peak,
                    built.decodedPeak, built.ogg.size());
    }
    // The count covers written files only, and totalBytes likewise leaves out failed entries.
    std::printf("%zu files, %zu bytes\n", entries.size() - failures, totalBytes);
    return failures ? 1 : 0;
}

int checkFiles(int argc, char** argv)
{
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::vector<uint8_t> bytes;
        sound::DecodedSound decoded;
        // Set beforehand because readFileBytes reports only success or failure, while the decoder
        // is given error for a message of its own.
        std::string error = "cannot read the file";
        if (!sound::readFileBytes(argv[i], bytes) || !sound::decodeOggVorbis(bytes, decoded, error)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
            ++failures;
            continue;
        }
        float peak = 0;
        double energy = 0;
        // Samples of all channels are pooled, so peak and rms describe the file as a whole and not
        // a channel.
        for (float s : decoded.interleaved) {
            peak = std::fmax(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        // The divisor is at least 1, so a file without samples gives an rms of 0 instead of
        // dividing by zero.
        const double rms = std::sqrt(energy / std::max<size_t>(decoded.interleaved.size(), 1));
        // The added 1e-9 keeps the logarithm finite: silence prints as -180.0 dBFS, and a peak of
        // 0.5 as -6.0.
        std::printf("%s: %d ch, %d Hz, %lld frames (%.3f s), peak %.3f (%.1f dBFS), rms %.1f dBFS, %zu bytes\n",
                    argv[i], decoded.channels, decoded.rate, static_cast<long long>(decoded.frames),
                    static_cast<double>(decoded.frames) / decoded.rate, peak, 20.0 * std::log10(peak + 1e-9),
                    20.0 * std::log10(rms + 1e-9), bytes.size());
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the argument count test: "--check FILE.ogg" also makes argc 3 and would
    // otherwise be taken for two folders.
    if (argc >= 2 && std::string(argv[1]) == "--check")
        return checkFiles(argc, argv);
    if (argc == 3)
        return buildAll(argv[1], argv[2]);
    std::fprintf(stderr,
                 "usage: soundgen SOURCE_DIR OUT_DIR\n"
                 "       soundgen --check FILE.ogg ...\n");
    // Differs from the 1 of a failed build or check, so a calling script can tell wrong usage
    // apart.
    return 2;
}
