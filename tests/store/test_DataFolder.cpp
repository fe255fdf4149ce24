// Where the data folder goes, creating it for its owner alone, a home that
// is not there, and the lock that lets one game run on a folder.
#include "desktop/platform/XdgDataFolder.h"
#include "engine/store/DataFolder.h"
#include "engine/store/DataFolderLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

TEST(DataFolder, AHomeThatIsNotThereIsNoticedAndNeverMade) {
    TempFolder folder;
    writeWholeFile(folder.file("file"), "x");
    const std::string gone = folder.file("gone");
    const std::string file = folder.file("file");
    EXPECT_TRUE(desktop::homeIsMissingFrom(nullptr, gone.c_str()));
    EXPECT_TRUE(desktop::homeIsMissingFrom("relative", file.c_str()));
    EXPECT_FALSE(desktop::homeIsMissingFrom(nullptr, folder.path().c_str()));
    EXPECT_FALSE(desktop::homeIsMissingFrom("/data/xdg", gone.c_str())) << "the folder does not come from HOME";
    EXPECT_FALSE(desktop::homeIsMissingFrom(nullptr, nullptr)) << "the password file's home";
}

TEST(DataFolder, CreatesMissingParentsForItsOwnerAndReportsWhatItCannotCreate) {
    TempFolder folder;
    const std::string nested = folder.file("share/peta-relay");
    const mode_t oldMask = ::umask(022);
    EXPECT_TRUE(eng::createDataFolder(nested));
    ::umask(oldMask);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    struct stat st {};
    for (const std::string& made : {folder.file("share"), nested}) {
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(eng::createDataFolder(nested));  // already there

    writeWholeFile(folder.file("file"), "x");
    LogCapture log;
    EXPECT_FALSE(eng::createDataFolder(folder.file("file/peta-relay")));
    EXPECT_EQ(log.countContaining("createDataFolder"), 1u);
}

// The lock is the kernel's, on an open file: a second take on the folder
// fails while the first is held (here from the same process, which flock
// treats as another holder), and works again once it is let go.
TEST(DataFolderLock, OneHolderAtATimeAndNothingLeftBehind) {
    TempFolder folder;
    {
        eng::DataFolderLock first;
        EXPECT_EQ(first.take(folder.path()), eng::DataFolderLock::Result::taken);
        eng::DataFolderLock second;
        EXPECT_EQ(second.take(folder.path()), eng::DataFolderLock::Result::heldByAnother);
        EXPECT_FALSE(second.isHeld());
    }
    eng::DataFolderLock again;
    EXPECT_EQ(again.take(folder.path()), eng::DataFolderLock::Result::taken);
    LogCapture log;
    eng::DataFolderLock nowhere;
    EXPECT_EQ(nowhere.take(folder.file("missing")), eng::DataFolderLock::Result::unavailable);
}
