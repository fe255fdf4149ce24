// The engine's platform channels the game relies on: the device language,
// the message-box channel's default, and screen captures that complete after
// the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ScreenCapture.h"
#include "tests/support/LogCapture.h"

namespace {

// Only the language part counts, and it must end where the name ends or at a separator such as _
// or -. So "ja-JP" is Japanese but "jam" is not. Whatever is not recognised, including an empty
// name, becomes English.
TEST(DeviceLanguage, LocaleNames) {
    struct Case {
        const char* name;
        eng::LanguageType language;
    };
    const std::vector<Case> cases = {
        {"ja", eng::LanguageType::Japanese},      {"ja_JP.UTF-8", eng::LanguageType::Japanese},
        {"ja-JP", eng::LanguageType::Japanese},   {"en", eng::LanguageType::English},
        {"en_US.UTF-8", eng::LanguageType::English}, {"", eng::LanguageType::English},
        {"jam", eng::LanguageType::English},      {"C", eng::LanguageType::English},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::languageFromLocaleName(c.name), c.language) << c.name;
    // Pins the numeric values, so reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(eng::LanguageType::Japanese), 9);
    EXPECT_EQ(static_cast<int>(eng::LanguageType::English), 0);
}

TEST(MessageBox, WithoutHandlerTheBoxIsLogged) {
    // Setting a handler returns the one before it, which is put back at the end so that later
    // tests are unaffected.
    const eng::MessageBoxHandler previous = eng::setMessageBoxHandler(nullptr);
    LogCapture log;
    eng::showMessageBox("ExitAd", "command");
    // Null message and title are logged as empty text.
    eng::showMessageBox(nullptr, nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[MessageBox] command: ExitAd", "[MessageBox] : "}));
    eng::setMessageBoxHandler(previous);
}

TEST(ScreenCapture, CapturesWaitForTheFrameAndReportTheirPath) {
    std::vector<std::string> written;
    std::vector<std::string> reports;
    // Relative names are joined to this folder, while an absolute path such as /elsewhere/bad.jpg
    // is used as it is.
    eng::setScreenCaptureFolder("/data/dir/");
    eng::setScreenCapturer([&](const std::string& path) {
        written.push_back(path);
        // The return value is the capture's success, so a path containing "bad" plays the failing
        // one.
        return path.find("bad") == std::string::npos;
    });
    auto report = [&](bool ok, const std::string& path) { reports.push_back((ok ? "ok " : "failed ") + path); };

    eng::captureScreen(report, "screenshot.jpg");
    eng::captureScreen(report, "/elsewhere/bad.jpg");
    // A capture asked for from a completion waits for the next frame.
    eng::captureScreen([&](bool, const std::string&) { eng::captureScreen(report, "next.jpg"); }, "first.jpg");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(eng::getPendingScreenCaptureCount(), 3u);

    eng::processScreenCaptures();
    EXPECT_EQ(reports, (std::vector<std::string>{"ok /data/dir/screenshot.jpg", "failed /elsewhere/bad.jpg"}));
    // The completion of first.jpg queued next.jpg during processing. It is still pending because a
    // pass handles only the captures that were waiting when it began.
    EXPECT_EQ(eng::getPendingScreenCaptureCount(), 1u);
    eng::processScreenCaptures();
    EXPECT_EQ(reports.back(), "ok /data/dir/next.jpg");
    // Four writes but three reports so far: the failed capture was attempted too, and the
    // completion of first.jpg records nothing.
    EXPECT_EQ(written.size(), 4u);

    // This also drops the lambda that refers to local variables. Without a capturer a request
    // still completes, reporting failure with the full path.
    eng::setScreenCapturer(nullptr);
    eng::captureScreen(report, "screenshot.jpg");
    eng::processScreenCaptures();
    EXPECT_EQ(reports.back(), "failed /data/dir/screenshot.jpg");
    eng::setScreenCaptureFolder("");
}

}  // namespace
