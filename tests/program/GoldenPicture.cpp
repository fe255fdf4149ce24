#include "tests/program/GoldenPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/PngPixels.h"

void expectGoldenPicture(const std::string& shot, const std::string& name) {
    const std::string expected = std::string(PETA_TEST_DATA_DIR) + "/golden/" + name;
    const char* update = std::getenv("PETA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, expected, std::filesystem::copy_options::overwrite_existing);
        std::printf("wrote %s\n", expected.c_str());
        return;
    }
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const std::string now = readRgbaPixels(shot, w1, h1);
    const std::string then = readRgbaPixels(expected, w2, h2);
    ASSERT_FALSE(now.empty()) << "no picture from the program: " << shot;
    ASSERT_FALSE(then.empty()) << "no expected picture " << expected;
    EXPECT_EQ(w1, 640);
    EXPECT_EQ(h1, 960);
    if (w1 == w2 && h1 == h2 && now == then) return;
    const std::filesystem::path kept = std::filesystem::path(PETA_GOLDEN_ACTUAL_DIR) / name;
    std::filesystem::create_directories(kept.parent_path());
    std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the picture differs from " << expected << "; the frame is in " << kept.string();
}
