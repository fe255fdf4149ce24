// The README's screenshots never go stale: they are taken again into a
// temporary folder with the same script that `make screenshots` runs, and
// every picture must match the committed one pixel for pixel. After a change
// that shows on screen, run `make screenshots`, look at the pictures and
// commit them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/PngPixels.h"

namespace fs = std::filesystem;

namespace {

TEST(Screenshots, CommittedPicturesMatchAFreshRun) {
    std::string pattern = (fs::temp_directory_path() / "peta-shots-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path fresh = pattern;
    const std::string command = std::string("bash '") + PETA_SHOTS_SCRIPT + "' '" + PETA_PROGRAM + "' '" +
                                PETA_SOLVER + "' '" + fresh.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path committed = PETA_SHOTS_DIR;
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(fresh)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++pictures;
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        const std::string now = readRgbaPixels(entry.path().string(), w1, h1);
        const std::string then = readRgbaPixels((committed / name).string(), w2, h2);
        ASSERT_FALSE(now.empty());
        ASSERT_FALSE(then.empty()) << "docs/screenshots/" << name << " is missing: run make screenshots";
        EXPECT_EQ(w1, 640);
        EXPECT_EQ(h1, 960);
        EXPECT_TRUE(w1 == w2 && h1 == h2 && now == then)
            << "docs/screenshots/" << name << " is stale: run make screenshots, look at it and commit it";
    }
    EXPECT_EQ(pictures, 4);
    std::error_code ignored;
    fs::remove_all(fresh, ignored);
}

}  // namespace
