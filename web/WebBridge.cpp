#include "web/WebBridge.h"

#include <emscripten.h>

#include "desktop/platform/LocalClock.h"
#include "desktop/platform/StoreLinks.h"
#include "engine/base/Log.h"

namespace web {

namespace {

// The clipboard takes text only after a touch or a key, which is when the
// game shares; a refusal is only logged.
EM_JS(void, jsCopyText, (const char* text), {
    var value = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(value).catch(function(e) { console.warn("share: " + e); });
    }
});

// "noopener": the store page gets no handle back on the game's page.
EM_JS(void, jsOpenTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

}  // namespace

bool WebBridge::getDateTime(std::string& out) { return localDateTimeText(out); }

void WebBridge::openShareDialog(const std::string& text, const char* imagePath) {
    (void)imagePath;
    jsCopyText(text.c_str());
    eng::debugLog("[SHARE] text copied to the clipboard (%zu bytes)", text.size());
}

void WebBridge::jumpUrl(const std::string& url) {
    if (!isOpenableStoreUrl(url)) {
        eng::debugLog("[URL] not one of our store links; not opened");
        return;
    }
    eng::debugLog("[URL] opening %s", url.c_str());
    jsOpenTab(url.c_str());
}

void WebBridge::showAdBanner() { eng::debugLog("[AD] show banner"); }

void WebBridge::showAdIcon() { eng::debugLog("[AD] show icons"); }

void WebBridge::hideAdIcon() { eng::debugLog("[AD] hide icons"); }

void WebBridge::showAdInterstitial() { eng::debugLog("[AD] show interstitial"); }

}  // namespace web
