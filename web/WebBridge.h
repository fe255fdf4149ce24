// The platform bridge of the web build. The date is the browser's local
// clock; a store page opens in a new tab (only our store links, as on the
// desktop); the share text goes to the clipboard and the log (a browser has
// no share sheet the game could fill with a picture); advertisements are
// log lines.
#pragma once

#include <string>

#include "platform/PlatformBridge.h"

namespace web {

class WebBridge : public PlatformBridge {
public:
    // keyboard: the page is played with a keyboard and a mouse (a desktop
    // browser), so screens may show key hints.
    explicit WebBridge(bool keyboard) : m_bKeyboard(keyboard) {}

    bool getDateTime(std::string& out) override;
    void openShareDialog(const std::string& text, const char* imagePath) override;
    void jumpUrl(const std::string& url) override;
    void showAdBanner() override;
    void showAdIcon() override;
    void hideAdIcon() override;
    void showAdInterstitial() override;
    bool hasKeyboard() const override { return m_bKeyboard; }

private:
    bool m_bKeyboard;
};

}  // namespace web
