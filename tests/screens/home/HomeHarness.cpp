/*
 * Fills in the setup that the base harness is constructed from, chooses slot 0 once that base
 * exists, and swaps the bridge held by AppPlatform.
 */
#include "HomeHarness.h"

#include "desktop/platform/AppPlatformDesktop.h"
#include "platform/AppPlatform.h"
#include "store/SaveSlots.h"

namespace {

GameHarnessSetup homeSetup(const std::string& lang, const std::string& date) {
    GameHarnessSetup setup;
    setup.tag = "home";
    setup.lang = lang;
    setup.date = date;
    return setup;
}

}  // namespace

HomeHarness::HomeHarness(const std::string& lang, const std::string& date) : GameHarness(homeSetup(lang, date)) {
    savChoose(0);
}

// Call restorePlatform() before a test's own bridge goes out of scope.
void HomeHarness::usePlatform(PlatformBridge* bridge) { AppPlatform::setBridge(bridge); }

void HomeHarness::restorePlatform() { AppPlatform::setBridge(&host().platform()); }
