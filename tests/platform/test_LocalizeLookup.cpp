// LocalizedString's one table over a whole run: a missing file gives the
// default and is tried again, a file without entries is tried again, and the
// first file with entries is kept for good. One sequence in its own binary,
// since the table lives as long as the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Director.h"
#include "platform/LocalizeController.h"
#include "tests/support/LogCapture.h"

namespace {

eng::FileUtils* fileUtils() { return eng::Director::getInstance()->getFileUtils(); }

void useRoot(const char* folder) { fileUtils()->setResourceRoot(std::string(PETA_TEST_DATA_DIR) + "/platform/" + folder); }

long folderCount(const char* folder) {
    const auto& paths = fileUtils()->getSearchPaths();
    return std::count(paths.begin(), paths.end(), std::string(folder));
}

TEST(LocalizeLookup, LoadsOnceThereAreEntries) {
    eng::setCurrentLanguage(eng::LanguageType::English);

    useRoot("missing");
    EXPECT_STREQ(LocalizeController::LocalizedString("LS_TITLE", "fallback"), "fallback");
    EXPECT_STREQ(LocalizeController::LocalizedString("LS_TITLE", nullptr), "");
    EXPECT_EQ(folderCount("en.lproj"), 1);  // tried twice, added once

    useRoot("noentries");
    {
        LogCapture log;
        EXPECT_STREQ(LocalizeController::LocalizedString("LS_TITLE", "fallback"), "fallback");
        EXPECT_EQ(log.lines(), std::vector<std::string>{"ERR not exist data line[3]"});
    }

    useRoot("lookup");
    const char* title = nullptr;
    {
        LogCapture log;
        title = LocalizeController::LocalizedString("LS_TITLE", "fallback");
        EXPECT_STREQ(title, "Two\nLines");
        EXPECT_EQ(log.lines(), std::vector<std::string>{"ERR not exist [=] line[3]"});
    }
    EXPECT_STREQ(LocalizeController::LocalizedString("LS_OTHER", nullptr), "other");
    EXPECT_STREQ(LocalizeController::LocalizedString("LS_NONE", nullptr), "");
    EXPECT_STREQ(LocalizeController::LocalizedString("LS_NONE", "dflt"), "dflt");
    EXPECT_STREQ(LocalizeController::LocalizedString("LS_BROKEN", "dflt"), "dflt");

    // Loaded for good: another root, language or file is not read again, and
    // the text handed out earlier is still valid.
    useRoot("share");
    eng::setCurrentLanguage(eng::LanguageType::Japanese);
    LogCapture log;
    EXPECT_STREQ(LocalizeController::LocalizedString("LS_TITLE", nullptr), "Two\nLines");
    EXPECT_EQ(LocalizeController::LocalizedString("LS_TITLE", nullptr), title);
    EXPECT_EQ(folderCount("ja.lproj"), 0);
    EXPECT_TRUE(log.lines().empty());
    eng::setCurrentLanguage(eng::LanguageType::English);
    eng::Director::destroyInstance();
}

}  // namespace
