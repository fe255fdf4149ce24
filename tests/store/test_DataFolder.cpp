// Where the data folder goes, and creating it.
#include "desktop/platform/XdgDataFolder.h"
#include "engine/store/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

TEST(DataFolder, FollowsXdgDataHomeAndFallsBackToHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/peta-relay"},
        {nullptr, "/home/u", "/home/u/.local/share/peta-relay"},
        {"", "/home/u", "/home/u/.local/share/peta-relay"},
        {"relative/dir", "/home/u", "/home/u/.local/share/peta-relay"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::dataFolderFrom(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    EXPECT_EQ(eng::userDefaultsFilePath("/d"), "/d/UserDefault.sqlite");
}

TEST(DataFolder, CreatesMissingParentsAndReportsWhatItCannotCreate) {
    TempFolder folder;
    const std::string nested = folder.file("share/peta-relay");
    EXPECT_TRUE(eng::createDataFolder(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(eng::createDataFolder(nested));  // already there

    writeWholeFile(folder.file("file"), "x");
    LogCapture log;
    EXPECT_FALSE(eng::createDataFolder(folder.file("file/peta-relay")));
    EXPECT_EQ(log.countContaining("createDataFolder"), 1u);
}

TEST(DataFolder, TheStateFolderFollowsXdgStateHomeTheSameWay) {
    EXPECT_EQ(desktop::stateFolderFrom("/state/xdg", "/home/u"), "/state/xdg/peta-relay");
    EXPECT_EQ(desktop::stateFolderFrom(nullptr, "/home/u"), "/home/u/.local/state/peta-relay");
    EXPECT_EQ(desktop::stateFolderFrom("relative", "/home/u"), "/home/u/.local/state/peta-relay");
}
