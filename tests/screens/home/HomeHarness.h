// Runs the menu screens headless for the home-family tests: the shared game
// harness, launched (so the atlas, sounds and stage table are there), with
// save slot 0 chosen. On top of it, a test may put another platform bridge in
// for a while.
#pragma once

#include <string>

#include "tests/support/GameHarness.h"

class PlatformBridge;

class HomeHarness : public GameHarness {
public:
    // lang "en" or "ja"; date: the platform's fixed date-time.
    explicit HomeHarness(const std::string& lang = "en", const std::string& date = "20150321093015");

    // Puts another platform bridge in for a while; restorePlatform() brings
    // back the host's own.
    void usePlatform(PlatformBridge* bridge);
    void restorePlatform();
};
