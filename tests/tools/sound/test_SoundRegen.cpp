// The committed sound files are exactly what the sources give, and they are
// sound Ogg Vorbis: the expected length, no clipping, no click at a loop seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sound/OggVorbis.h"
#include "tools/sound/SoundBuild.h"

namespace {

const std::string kSourceDir = PETA_SOUND_SOURCE_DIR;
const std::string kCommittedDir = std::string(PETA_RESOURCES_DIR) + "/sound";
const std::string kRegenDir = PETA_SOUND_REGEN_DIR;

std::vector<sound::BuiltSound> buildAll()
{
    std::vector<std::string> entries;
    std::string error;
    EXPECT_TRUE(sound::readManifest(kSourceDir, entries, error)) << error;
    std::vector<sound::BuiltSound> out;
    for (const std::string& entry : entries) {
        sound::BuiltSound built;
        EXPECT_TRUE(sound::buildSound(kSourceDir, entry, built, error)) << error;
        out.push_back(std::move(built));
    }
    return out;
}

TEST(SoundRegen, CommittedFilesMatchTheSources)
{
    const std::vector<sound::BuiltSound> sounds = buildAll();
    // Every name of the game's effect table and music, by its file stem.
    EXPECT_EQ(sounds.size(), 28u);
    for (const sound::BuiltSound& s : sounds) {
        std::string error;
        // Kept in the build tree, to compare by hand when this fails.
        EXPECT_TRUE(sound::writeOutput(kRegenDir, s.output, s.ogg, error)) << error;
        std::vector<uint8_t> committed;
        ASSERT_TRUE(sound::readFileBytes(kCommittedDir + "/" + s.output, committed))
            << s.output << " is missing; run the regen-sound target";
        EXPECT_TRUE(committed == s.ogg) << s.output << " differs from its source " << s.source
                                        << "; run the regen-sound target";
    }
}

TEST(SoundRegen, CommittedFilesDecodeWithoutClickOrClip)
{
    for (const sound::BuiltSound& s : buildAll()) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(sound::readFileBytes(kCommittedDir + "/" + s.output, bytes)) << s.output;
        sound::DecodedSound decoded;
        std::string error;
        ASSERT_TRUE(sound::decodeOggVorbis(bytes, decoded, error)) << s.output << ": " << error;
        EXPECT_EQ(decoded.channels, 1) << s.output;
        EXPECT_EQ(decoded.rate, s.rendering.rate) << s.output;
        const auto frames = static_cast<int64_t>(s.rendering.samples.size());
        EXPECT_EQ(decoded.frames, frames) << s.output;
        ASSERT_EQ(static_cast<int64_t>(decoded.interleaved.size()), frames) << s.output;

        const std::vector<float>& x = decoded.interleaved;
        float peak = 0;
        for (float v : x)
            peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 0.99f) << s.output << " clips";
        EXPECT_GT(peak, 0.1f) << s.output << " is nearly silent";

        if (!s.rendering.loops) {
            // A sound ends at rest, or it clicks when cut off.
            EXPECT_LT(std::fabs(s.rendering.samples.back()), 0.01f) << s.output;
            continue;
        }
        // At the seam of a loop the wave steps no further than it does
        // between most neighbouring samples inside the loop.
        std::vector<float> steps;
        for (size_t i = 1; i < x.size(); ++i)
            steps.push_back(std::fabs(x[i] - x[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float typicalStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(x.front() - x.back()), typicalStep) << s.output << " clicks at its loop seam";
    }
}

}  // namespace
