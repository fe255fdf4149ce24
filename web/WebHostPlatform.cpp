#include "web/WebHostPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace web {

namespace {

EM_JS(char*, jsBrowserLanguage, (), {
    var name = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return allocateUTF8(name);
});

// A fine pointer (a mouse) means a desktop browser with a keyboard.
EM_JS(int, jsHasFinePointer, (), {
    return window.matchMedia && window.matchMedia("(pointer: fine)").matches ? 1 : 0;
});

}  // namespace

eng::LanguageType browserLanguage() {
    char* name = jsBrowserLanguage();
    const std::string text = name ? name : "";
    std::free(name);
    return eng::languageFromLocaleName(text);
}

WebHostPlatform::WebHostPlatform() : m_bridge(jsHasFinePointer() != 0) {}

eng::LanguageType WebHostPlatform::deviceLanguage() const { return browserLanguage(); }

void WebHostPlatform::setExitAdHandler(std::function<void()> onExitAd) {
    (void)onExitAd;
    m_commands.setExitAdHandler([] { eng::debugLog("web: the back key; a page is left with the browser's own buttons"); });
}

}  // namespace web
