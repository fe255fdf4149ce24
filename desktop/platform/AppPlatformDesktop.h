// The platform bridge of the Linux program. The date is the local clock or a
// fixed date the driver sets; a share goes to the clipboard (when a window
// exists) and the log, and its screenshot is kept as "screenshot.jpg" in the
// data folder; store pages open in the browser through xdg-open, started
// directly with the link as its one argument (no shell), and only for links
// that start with one of our store prefixes; advertisements are log lines.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/PlatformBridge.h"

class AppPlatformDesktop : public PlatformBridge {
public:
    // dataFolder: the program's data folder, where the screenshot is kept.
    explicit AppPlatformDesktop(std::string dataFolder);
    ~AppPlatformDesktop() override;
    AppPlatformDesktop(const AppPlatformDesktop&) = delete;
    AppPlatformDesktop& operator=(const AppPlatformDesktop&) = delete;

    // A fixed date-time text (14 digits) that stands still until changed;
    // "" returns to the local clock.
    void setDate(const std::string& date) { fixedDate_ = date; }
    const std::string& getDate() const { return fixedDate_; }

    // The program that opens links, found on PATH ("xdg-open"); "" only logs
    // the links (headless runs).
    void setUrlOpener(const std::string& program) { urlOpener_ = program; }

    // True for the links this program is willing to open: http(s) links of
    // our store prefixes, in printable ASCII without spaces.
    static bool isOpenableUrl(const std::string& url);

    bool getDateTime(std::string& out) override;
    void openShareDialog(const std::string& text, const char* imagePath) override;
    void jumpUrl(const std::string& url) override;
    void showAdBanner() override;
    void showAdIcon() override;
    void hideAdIcon() override;
    void showAdInterstitial() override;
    bool hasKeyboard() const override { return true; }

private:
    // Keeps the capture as the data folder's screenshot; its path or "" when
    // it could not be kept.
    std::string keepScreenshot(const std::string& imagePath) const;
    // Starts the opener on url; false when it could not be started.
    bool spawnOpener(const std::string& url);
    // Collects openers that have finished, without waiting for the others.
    void reapOpeners();

    std::string dataFolder_;
    std::string fixedDate_;
    std::string urlOpener_ = "xdg-open";
    std::vector<pid_t> openers_;
};
