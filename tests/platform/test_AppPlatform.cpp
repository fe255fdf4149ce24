// The platform facade: what each operation sends to the installed bridge, the
// standard share text, the share with a screenshot that arrives one capture
// later, and doing nothing when no bridge is installed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeBridge.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "platform/AppPlatform.h"
#include "platform/PlatformSettings.h"

namespace {

using Calls = std::vector<std::string>;

// The bridge, language, capture folder, capturer and Director are shared by the whole process, so
// whatever SetUp or a test changes there can reach the next test unless it is reset.
class AppPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test of this binary sees the same title, "A" and "B" on two
        // lines, whichever loads the strings table first.
        eng::Director::getInstance()->getFileUtils()->setResourceRoot(std::string(PETA_TEST_DATA_DIR) +
                                                                      "/platform/share");
        eng::setCurrentLanguage(eng::LanguageType::English);
        eng::setScreenCaptureFolder("/captures");
        AppPlatform::setBridge(&bridge_);
    }
    void TearDown() override {
        // The bridge is a member of this fixture and is installed by address, so it must be taken
        // out before the fixture is destroyed.
        AppPlatform::setBridge(nullptr);
        eng::setScreenCapturer(nullptr);
        // Runs captures that a test left waiting. The bridge is already gone by now, so a late
        // share has nowhere to go and cannot turn up in the next test.
        eng::processScreenCaptures();
        eng::setCurrentLanguage(eng::LanguageType::English);
        eng::Director::destroyInstance();
    }

    // Builds the expected text. The two title lines are joined by a space, and the language
    // changes only the links, not the words iOS and Android. A first line must bring its own line
    // break: "first\n" gives "first", then the title, then the two links.
    static std::string shareText(const std::string& firstLines, bool japanese) {
        return firstLines + "【A B】\niOS " + (japanese ? g_ssIosLinkJa : g_ssIosLinkOther) + "\nAndroid " +
               (japanese ? g_ssAndroidLinkJa : g_ssAndroidLinkOther);
    }

    FakeBridge bridge_;
};

TEST_F(AppPlatformTest, EachOperationCallsItsBridgeMethod) {
    struct Case {
        const char* name;
        std::function<void()> operation;
        bool japanese;
        std::string call;
    };
    // The language reaches the store address only through the hl value, en or ja, which the cases
    // append.
    const std::string review = "https://play.google.com/store/apps/details?id=" + std::string(g_ssAppId);
    const std::string allApps = "https://play.google.com/store/search?q=pub:" + std::string(g_ssPublisherQuery);
    // The plain operations are stored as they are; the share needs a lambda because it takes
    // arguments.
    const std::vector<Case> cases = {
        {"review, English", AppPlatform::jumpUrlReview, false, "jumpUrl(" + review + "&hl=en)"},
        {"review, Japanese", AppPlatform::jumpUrlReview, true, "jumpUrl(" + review + "&hl=ja)"},
        {"more apps, English", AppPlatform::jumpUrlAllApp, false, "jumpUrl(" + allApps + "&hl=en)"},
        {"more apps, Japanese", AppPlatform::jumpUrlAllApp, true, "jumpUrl(" + allApps + "&hl=ja)"},
        {"banner", AppPlatform::showAdBanner, false, "showAdBanner"},
        {"show icons", AppPlatform::showAdIcons, false, "showAdIcon"},
        {"hide icons", AppPlatform::hideAdIcons, false, "hideAdIcon"},
        {"interstitial", AppPlatform::showAdInterStitial, false, "showAdInterstitial"},
        {"share without screenshot", [] { AppPlatform::openShareDlg("hello", false); }, false,
         "openShareDialog(hello|null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge_.calls.clear();
        eng::setCurrentLanguage(c.japanese ? eng::LanguageType::Japanese : eng::LanguageType::English);
        c.operation();
        // Comparing the complete list also catches a second or unexpected call, not just a missing
        // one.
        EXPECT_EQ(bridge_.calls, Calls{c.call});
    }
}

TEST_F(AppPlatformTest, GetDateTimeCopiesOrLeavesTheTextAlone) {
    std::string out = "previous";
    AppPlatform::getDateTime(out);
    EXPECT_EQ(out, "20150321093015");

    // The bridge now returns false and writes nothing, so the caller must find its old text
    // unchanged.
    bridge_.hasDate = false;
    out = "previous";
    AppPlatform::getDateTime(out);
    EXPECT_EQ(out, "previous");
}

TEST_F(AppPlatformTest, ShareTextJoinsPrefixTitleAndLinks) {
    struct Case {
        const char* prefix;
        bool japanese;
        std::string text;
    };
    // A null prefix and an empty one give the same text, starting directly with the title. Any
    // other prefix gets a line of its own, so "Cleared card 3!" is followed by a line break and
    // then the title.
    const std::vector<Case> cases = {
        {nullptr, false, shareText("", false)},
        {"", false, shareText("", false)},
        {"Cleared card 3!", false, shareText("Cleared card 3!\n", false)},
        {nullptr, true, shareText("", true)},
        {"3枚目クリア！", true, shareText("3枚目クリア！\n", true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix ? c.prefix : "(null)");
        bridge_.calls.clear();
        eng::setCurrentLanguage(c.japanese ? eng::LanguageType::Japanese : eng::LanguageType::English);
        AppPlatform::sclShare(c.prefix, false);
        EXPECT_EQ(bridge_.calls, Calls{"openShareDialog(" + c.text + "|null)"});
    }
}

TEST_F(AppPlatformTest, ScreenshotShareOpensWhenTheCaptureCompletes) {
    struct Case {
        const char* name;
        eng::ScreenCapturer capturer;
        // The fake bridge puts brackets round a path that is not null. "[]" therefore means an
        // empty path, which differs from the "null" of a share that asked for no screenshot.
        std::string image;
    };
    // The first capturer holds a reference to this vector. The last case installs a null capturer,
    // so none that refers to it remains when the test ends.
    std::vector<std::string> written;
    const std::vector<Case> cases = {
        {"capture written", [&](const std::string& path) { written.push_back(path); return true; },
         "[/captures/screenshot.jpg]"},
        {"capture failed", [](const std::string&) { return false; }, "[]"},
        {"no capturer", nullptr, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge_.calls.clear();
        eng::setScreenCapturer(c.capturer);
        AppPlatform::sclShare("first", true);
        EXPECT_TRUE(bridge_.calls.empty());  // nothing until the frame is captured
        // Completes the waiting request. A failed capture and a missing capturer still open the
        // dialog, with an empty path, so the player's share is not lost.
        eng::processScreenCaptures();
        EXPECT_EQ(bridge_.calls, Calls{"openShareDialog(" + shareText("first\n", false) + "|" + c.image + ")"});
    }
    // One entry, because only the first case's capturer records its path, made of the folder set
    // in SetUp and the fixed file name.
    EXPECT_EQ(written, std::vector<std::string>{"/captures/screenshot.jpg"});
}

TEST_F(AppPlatformTest, WithoutBridgeNothingHappens) {
    // The share is requested with a bridge and completed without one. The bridge has to be looked
    // up at completion, or this call would still reach the fake.
    AppPlatform::sclShare("pending", true);  // completes after the bridge is gone
    AppPlatform::setBridge(nullptr);
    std::string out = "previous";
    AppPlatform::getDateTime(out);
    AppPlatform::openShareDlg("text", false);
    // This share begins with no bridge at all, so both ways of losing it are run by the processing
    // below.
    AppPlatform::sclShare(nullptr, true);
    AppPlatform::jumpUrlReview();
    AppPlatform::jumpUrlAllApp();
    AppPlatform::showAdBanner();
    AppPlatform::showAdIcons();
    AppPlatform::hideAdIcons();
    AppPlatform::showAdInterStitial();
    eng::processScreenCaptures();
    EXPECT_EQ(out, "previous");
    // The fake object still exists after being removed, so its empty list shows that none of the
    // calls above reached it.
    EXPECT_TRUE(bridge_.calls.empty());
}

}  // namespace
