// A platform bridge that records every call as one line of text, for tests of
// what AppPlatform sends to the platform.
#pragma once

#include <string>
#include <vector>

#include "platform/PlatformBridge.h"

class FakeBridge : public PlatformBridge {
public:
    std::vector<std::string> calls;
    bool hasDate = true;
    std::string date = "20150321093015";

    bool getDateTime(std::string& out) override {
        calls.push_back("getDateTime");
        if (hasDate) out = date;
        return hasDate;
    }
    void openShareDialog(const std::string& text, const char* imagePath) override {
        calls.push_back("openShareDialog(" + text + "|" + (imagePath ? "[" + std::string(imagePath) + "]" : "null") + ")");
    }
    void jumpUrl(const std::string& url) override { calls.push_back("jumpUrl(" + url + ")"); }
    void showAdBanner() override { calls.push_back("showAdBanner"); }
    void showAdIcon() override { calls.push_back("showAdIcon"); }
    void hideAdIcon() override { calls.push_back("hideAdIcon"); }
    void showAdInterstitial() override { calls.push_back("showAdInterstitial"); }
};
