#include "web/SaveFolder.h"

#include <emscripten.h>

#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/store/DataFolder.h"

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
// The store's file goes first, on its own: one put in one transaction,
// handed to the browser before this returns (a whole copy first reads what
// the browser holds, which takes a few turns of the page's event loop, and a
// page closed meanwhile would lose the write). The whole copy after it finds
// that file unchanged and takes care of everything else in the folder.
EM_JS(void, jsSync, (const char* folder, const char* storeFile), {
    var db = IDBFS.dbs[UTF8ToString(folder)];
    var file = UTF8ToString(storeFile);
    if (db) {
        try {
            IDBFS.loadLocalEntry(file, function(err, entry) {
                if (err) return;
                var transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
                transaction.objectStore(IDBFS.DB_STORE_NAME).put(entry, file);
                if (transaction.commit) transaction.commit();
            });
        } catch (e) {
            console.warn("save folder: " + e);
        }
    }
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

void syncSaveFolder() { jsSync(kSaveFolder, eng::userDefaultsFilePath(kSaveFolder).c_str()); }

}  // namespace web
