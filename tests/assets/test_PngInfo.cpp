#include "engine/assets/PngInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "AssetTestData.h"
#include "engine/assets/FileUtils.h"

namespace {

TEST(PngInfo, readsTheSizeOfARealPicture) {
    int w = 0;
    int h = 0;
    ASSERT_TRUE(eng::readPngSize(assetData("tiles.png"), w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);

    eng::Bytes bytes;
    ASSERT_TRUE(eng::readFileBytes(assetData("tiles.png"), eng::FileKind::Picture, bytes));
    w = h = 0;
    ASSERT_TRUE(eng::readPngSize(bytes, w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
}

TEST(PngInfo, rejectsWhatIsNotAPngHeader) {
    eng::Bytes good;
    ASSERT_TRUE(eng::readFileBytes(assetData("tiles.png"), eng::FileKind::Picture, good));
    auto edited = [&good](size_t at, uint8_t value) {
        eng::Bytes copy = good;
        copy[at] = value;
        return copy;
    };
    const struct {
        const char* what;
        eng::Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"cut before the height ends", eng::Bytes(good.begin(), good.begin() + 23)},
        {"signature", edited(1, 'J')},
        {"chunk length", edited(11, 14)},
        {"chunk type", edited(12, 'i')},
        {"zero width", [&] { eng::Bytes b = good; b[16] = b[17] = b[18] = b[19] = 0; return b; }()},
        {"width above 2^31 - 1", edited(16, 0x80)},
        {"zero height", [&] { eng::Bytes b = good; b[20] = b[21] = b[22] = b[23] = 0; return b; }()},
    };
    for (const auto& c : cases) {
        int w = -1;
        int h = -1;
        EXPECT_FALSE(eng::readPngSize(c.bytes, w, h)) << c.what;
        EXPECT_EQ(w, -1) << c.what;
        EXPECT_EQ(h, -1) << c.what;
    }
    int w = -1;
    int h = -1;
    EXPECT_FALSE(eng::readPngSize(std::string(assetData("missing.png")), w, h));
    EXPECT_FALSE(eng::readPngSize(assetData("frames_format0.plist"), w, h));
    EXPECT_EQ(w, -1);
}

}  // namespace
