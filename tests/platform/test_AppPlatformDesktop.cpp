// The desktop bridge: the date, the share (log and kept screenshot), which
// links it opens and how (the opener gets the link as its one argument, no
// shell), the advertisement log lines, and the answer to the back-key command.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/platform/AppPlatformDesktop.h"
#include "desktop/platform/DesktopCommands.h"
#include "engine/platform/MessageBox.h"
#include "platform/AppPlatform.h"
#include "platform/PlatformSettings.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// Empty text needs its own test, because find_first_not_of returns npos for it as well.
bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(AppPlatformDesktop, DateIsTheClockOrTheFixedDate) {
    AppPlatformDesktop platform("");
    std::string out;
    ASSERT_TRUE(platform.getDateTime(out));
    // Fatal on purpose: substr below would throw on a string shorter than its offsets. In
    // 20150321093015 the month 03 starts at offset 4 and the day 21 at offset 6.
    ASSERT_EQ(out.size(), 14u);
    EXPECT_TRUE(isDigits(out)) << out;
    const int month = std::stoi(out.substr(4, 2));
    const int day = std::stoi(out.substr(6, 2));
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << out;

    platform.setDate("20150321093015");
    // Asked twice to show that reading the fixed date does not use it up.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(platform.getDateTime(out));
        EXPECT_EQ(out, "20150321093015");
    }
    // An empty date ends the override, so the clock answers again and the result must differ from
    // the fixed moment.
    platform.setDate("");
    ASSERT_TRUE(platform.getDateTime(out));
    EXPECT_NE(out, "20150321093015");
}

TEST(AppPlatformDesktop, ShareLogsTheTextAndKeepsTheScreenshot) {
    TempFolder data;
    TempFolder captures;
    AppPlatformDesktop platform(data.path());
    const std::string kept = data.file("screenshot.jpg");
    writeWholeFile(captures.file("shot.jpg"), std::string("\xff\xd8 picture\0bytes", 16));

    struct Case {
        const char* name;
        const char* image;
        Lines lines;
        std::string keptBytes;
    };
    const std::string picture("\xff\xd8 picture\0bytes", 16);
    const std::string capturePath = captures.file("shot.jpg");
    const std::string missingPath = captures.file("none.jpg");
    const std::vector<Case> cases = {
        {"no screenshot", nullptr, {"[SHARE] text: line 1\\nline 2"}, ""},
        {"capture failed", "", {"[SHARE] text: line 1\\nline 2", "[SHARE] screenshot: the capture failed"}, ""},
        {"capture elsewhere is copied",
         capturePath.c_str(),
         {"[SHARE] text: line 1\\nline 2", "[SHARE] screenshot: " + kept},
         picture},
        {"capture already in place", kept.c_str(), {"[SHARE] text: line 1\\nline 2", "[SHARE] screenshot: " + kept},
         picture},
        {"capture file gone",
         missingPath.c_str(),
         {"[SHARE] text: line 1\\nline 2", "[SHARE] screenshot: cannot keep " + missingPath},
         picture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        platform.openShareDialog("line 1\nline 2", c.image);
        EXPECT_EQ(log.lines(), c.lines);
        EXPECT_EQ(readWholeFile(kept), c.keptBytes);
    }
    EXPECT_FALSE(std::filesystem::exists(kept + ".part"));
}

TEST(AppPlatformDesktop, OnlyOurStoreLinksAreOpenable) {
    struct Case {
        std::string url;
        bool openable;
    };
    // The prefix is necessary but not sufficient: a space, a line feed or a non-ASCII byte after
    // it still refuses the link. Shell characters such as ; and $ are accepted, since the link is
    // passed as an argument and not as a command line.
    const std::vector<Case> cases = {
        {AppPlatform::getReviewUrl(), true},
        {AppPlatform::getAllAppUrl(), true},
        {std::string(g_ssReviewUrlPrefix) + "x;$(reboot)&y", true},  // no shell ever sees it
        {"https://example.com/", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"", false},
        {"https://play.google.com/store/apps/", false},
        {std::string(g_ssReviewUrlPrefix) + "a b", false},
        {std::string(g_ssReviewUrlPrefix) + "a\nb", false},
        {std::string(g_ssReviewUrlPrefix) + "\xe3\x81\x82", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppPlatformDesktop::isOpenableUrl(c.url), c.openable) << c.url;
    }
}

// An opener standing in for xdg-open: it writes how many arguments it got and
// each argument on its own line.
std::string makeRecordingOpener(const TempFolder& folder) {
    const std::string script = folder.file("opener");
    writeWholeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    chmod(script.c_str(), 0755);
    return script;
}

// Waits for the opener's record; the opener runs by itself, so this polls.
std::string waitForFile(const std::string& path) {
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return readWholeFile(path);
}

TEST(AppPlatformDesktop, LinksGoToTheOpenerAsOneArgument) {
    TempFolder folder;
    AppPlatformDesktop platform(folder.path());
    const std::string opener = makeRecordingOpener(folder);
    platform.setUrlOpener(opener);
    // The characters here are ones a shell would split on, expand or run. Any such handling would
    // change either the argument count or the text in the record.
    const std::string url = std::string(g_ssReviewUrlPrefix) + "id;echo${IFS}$(id)&hl=en'\"*";
    LogCapture log;
    platform.jumpUrl(url);
    EXPECT_EQ(waitForFile(opener + ".args"), "1\n" + url + "\n");
    EXPECT_EQ(log.lines(), Lines{"[URL] opening " + url});
}

TEST(AppPlatformDesktop, LinksThatCannotBeOpenedAreOnlyLogged) {
    TempFolder folder;
    AppPlatformDesktop platform(folder.path());
    const std::string opener = makeRecordingOpener(folder);
    const std::string review = AppPlatform::getReviewUrl();
    struct Case {
        const char* name;
        std::string opener;
        std::string url;
        std::string line;
    };
    // The first two cases use a link that passes the check, so only the opener decides the
    // outcome, and the link itself is logged. The third has a working opener and a foreign link,
    // which the log line does not repeat.
    const std::vector<Case> cases = {
        {"no opener installed", folder.file("no-such-opener"), review, "[URL] " + review},
        {"opening switched off", "", review, "[URL] " + review},
        {"not our link", opener, "https://example.com/", "[URL] not one of our store links; not opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.setUrlOpener(c.opener);
        LogCapture log;
        platform.jumpUrl(c.url);
        EXPECT_EQ(log.lines(), Lines{c.line});
    }
    // Only the last case names the recording opener, so a record here would mean the foreign link
    // had been handed over.
    EXPECT_FALSE(std::filesystem::exists(opener + ".args"));
}

TEST(AppPlatformDesktop, AdvertisementsAreLogLines) {
    AppPlatformDesktop platform("");
    AppPlatform::setBridge(&platform);
    LogCapture log;
    AppPlatform::showAdBanner();
    AppPlatform::showAdIcons();
    AppPlatform::hideAdIcons();
    AppPlatform::showAdInterStitial();
    // The bridge is a pointer to a local object, so it is taken out before that object goes away.
    AppPlatform::setBridge(nullptr);
    // The extra parentheses keep the commas inside the braces from being read as macro argument
    // separators.
    EXPECT_EQ(log.lines(), (Lines{"[AD] show banner", "[AD] show icons", "[AD] hide icons", "[AD] show interstitial"}));
}

TEST(DesktopCommands, ExitAdRequestsQuitOnce) {
    // Declared outside the block so that it outlives the callback, which holds it by reference.
    int quits = 0;
    {
        DesktopCommands commands;
        commands.setQuitCallback([&] { ++quits; });
        LogCapture log;
        // The title selects the treatment: "note" is logged as an ordinary box, and "command"
        // makes the message a command. An unknown command is logged and does not request a quit.
        eng::showMessageBox("Hello", "note");
        eng::showMessageBox("Other", "command");
        EXPECT_FALSE(commands.quitRequested());
        eng::showMessageBox("ExitAd", "command");
        eng::showMessageBox("ExitAd", "command");  // screen and content layer
        EXPECT_TRUE(commands.quitRequested());
        // The second ExitAd is still logged, but the callback has run only once.
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(log.lines(), (Lines{"[MessageBox] note: Hello", "[COMMAND] Other: not a command of this program",
                                      "[COMMAND] ExitAd: closing the game", "[COMMAND] ExitAd: closing the game"}));
    }
    // Gone with its owner: boxes go back to the log-only default.
    LogCapture log;
    eng::showMessageBox("ExitAd", "command");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(log.lines(), Lines{"[MessageBox] command: ExitAd"});
}

TEST(DesktopCommands, AnExitAdHandlerAsksInsteadOfQuitting) {
    DesktopCommands commands;
    int asked = 0;
    int quits = 0;
    commands.setExitAdHandler([&] { ++asked; });
    commands.setQuitCallback([&] { ++quits; });
    eng::showMessageBox("ExitAd", "command");
    eng::showMessageBox("ExitAd", "command");
    EXPECT_EQ(asked, 2) << "the handler sees every command; the question opens once by itself";
    EXPECT_FALSE(commands.quitRequested());
    commands.requestQuit();
    commands.requestQuit();
    EXPECT_TRUE(commands.quitRequested());
    EXPECT_EQ(quits, 1);
}

}  // namespace
