#include "web/SaveFolder.h"

#include <emscripten.h>

#include <memory>
#include <utility>

#include "engine/base/Log.h"

namespace web {

const char* const kSaveFolder = "/save";

extern "C" {

// The load's end: `callback` is the std::function handed to jsMountAndLoad.
EMSCRIPTEN_KEEPALIVE void webSaveFolderLoaded(void* callback, int failed) {
    if (failed) eng::debugLog("web: the saved games could not be read from the browser; starting empty");
    std::unique_ptr<std::function<void()>> loaded(static_cast<std::function<void()>*>(callback));
    (*loaded)();
}

}  // extern "C"

EM_JS(void, jsMountAndLoad, (const char* folder, void* callback), {
    var path = UTF8ToString(folder);
    try { FS.mkdir(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(err) {
        if (err) console.warn("save folder: " + err);
        _webSaveFolderLoaded(callback, err ? 1 : 0);
    });
});

// The copy runs in the browser's own time; `syncing` and `again` keep two
// from running at once, and one asked for meanwhile runs once after it.
EM_JS(void, jsSync, (), {
    var state = Module.peta_saveSync || (Module.peta_saveSync = { syncing: false, again: false, done: 0 });
    if (state.syncing) { state.again = true; return; }
    state.syncing = true;
    var run = function() {
        FS.syncfs(false, function(err) {
            if (err) console.warn("save folder: " + err);
            state.done++;
            if (state.again) { state.again = false; run(); return; }
            state.syncing = false;
        });
    };
    run();
});

void loadSaveFolder(std::function<void()> loaded) {
    jsMountAndLoad(kSaveFolder, new std::function<void()>(std::move(loaded)));
}

void syncSaveFolder() { jsSync(); }

}  // namespace web
