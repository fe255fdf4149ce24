// The web build's program: loads the save folder from the browser, then
// starts the game on the page's canvas and hands its frames to the
// browser's refresh. The address may carry ?seed=N. A few functions are exported for the page's script
// and its tests: the driver's state dump, a store value, and what input
// reached the game.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "desktop/driver/StateDump.h"
#include "engine/base/Log.h"
#include "engine/store/UserDefaults.h"
#include "web/SaveFolder.h"
#include "web/WebGame.h"

namespace {

// The page's one game, for the browser's callbacks and the exported functions.
web::WebGame* g_pGame = nullptr;

void runFrame(void* game) { static_cast<web::WebGame*>(game)->runFrame(); }

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* game) {
    static_cast<web::WebGame*>(game)->setPageHidden(event->hidden != 0);
    return EM_FALSE;
}

// pagehide also comes when a page is closed or left without being hidden first.
EM_JS(void, jsSyncOnPageHide, (), {
    window.addEventListener("pagehide", function() { _webPageHidden(); });
});

// The page's ?seed=N, as the desktop's --seed N: every random source seeded,
// so a run can be played again the same way; -1 without one.
EM_JS(double, jsSeedFromPage, (), {
    var text = new URLSearchParams(location.search).get("seed");
    return text !== null && /^[0-9]{1,9}$/.test(text) ? Number(text) : -1;
});

void startGame() {
    const long seed = static_cast<long>(jsSeedFromPage());
    std::unique_ptr<web::WebGame> game = web::WebGame::start("/Resources", web::kSaveFolder, seed);
    if (!game) {
        EM_ASM({ Module.peta_failed = "the game could not open its canvas"; });
        return;
    }
    g_pGame = game.release();  // lives as long as the page
    emscripten_set_visibilitychange_callback(g_pGame, EM_FALSE, onVisibility);
    jsSyncOnPageHide();
    EM_ASM({ Module.peta_started = true; });
    // 0: at the display's own rate (requestAnimationFrame).
    emscripten_set_main_loop_arg(runFrame, g_pGame, 0, 0);
}

std::string& exportedText() {
    static std::string text;
    return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void webPageHidden() { web::syncSaveFolder(); }

// The driver's `dump` line ("" before the game has started).
EMSCRIPTEN_KEEPALIVE const char* webDump() {
    exportedText() = g_pGame ? dumpStateJson(g_pGame->host()) : std::string();
    return exportedText().c_str();
}

// The user-defaults value of key, as `store KEY` prints it unescaped.
EMSCRIPTEN_KEEPALIVE const char* webStore(const char* key) {
    exportedText() = g_pGame ? g_pGame->host().userDefaults().getStringForKey(key) : std::string();
    return exportedText().c_str();
}

// {"fingers":N,"mouse":N,"down":N,"frames":N,"gameMs":N}: finger touches
// and mouse presses that reached the game, the touches down now, frames
// drawn, and the game's own clock.
EMSCRIPTEN_KEEPALIVE const char* webInputCounts() {
    if (!g_pGame) return "{}";
    exportedText() = "{\"fingers\":" + std::to_string(g_pGame->fingersDown()) +
                     ",\"mouse\":" + std::to_string(g_pGame->mousePresses()) +
                     ",\"down\":" + std::to_string(g_pGame->touchesDown()) +
                     ",\"frames\":" + std::to_string(g_pGame->framesDrawn()) +
                     ",\"gameMs\":" + std::to_string(g_pGame->host().gameMilliseconds()) + "}";
    return exportedText().c_str();
}

}  // extern "C"

int main() {
    eng::debugLog("D/main: main");
    web::loadSaveFolder(startGame);
    return 0;
}
