// The SDL loaders take only checked files: a picture, an effect and a music
// track that are a pipe with no writer, /dev/zero or past a file's size are
// refused at once (the pipe would keep SDL waiting), while the game's own
// files still load; and a picture written to a full disk is reported as
// not written.
#include "desktop/sdl/SdlFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/FileKind.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SdlFiles, PicturesAndSoundsThatAreNoFileOrTooLargeAreNotLoaded) {
    TempFolder folder;
    const std::vector<HostileFile> files =
        makeHostileFiles(folder.path(), "file",
                         std::max(eng::fileSizeLimit(eng::FileKind::Picture), eng::fileSizeLimit(eng::FileKind::Sound)), "");
    ASSERT_EQ(files.size(), 4u);
    for (const HostileFile& file : files) {
        EXPECT_EQ(desktop::loadPictureFile(file.path), nullptr) << file.name;
        EXPECT_EQ(desktop::loadEffectFile(file.path), nullptr) << file.name;
        EXPECT_EQ(desktop::loadMusicFile(file.path), nullptr) << file.name;
    }
    SDL_Surface* picture = desktop::loadPictureFile(std::string(PETA_RESOURCES_DIR) + "/image/tiles/ruins.png");
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    EXPECT_EQ(picture->w, 256);

    std::string reason;
    EXPECT_FALSE(desktop::savePictureFile(picture, "/dev/full", false, reason));
    EXPECT_EQ(reason, "No space left on device");
    const std::string written = folder.file("copy.png");
    EXPECT_TRUE(desktop::savePictureFile(picture, written, false, reason)) << reason;
    SDL_Surface* copy = desktop::loadPictureFile(written);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->h, picture->h);
    SDL_FreeSurface(copy);
    SDL_FreeSurface(picture);
}

}  // namespace
