// The web build's save folder: a folder of the page's file system kept in
// the browser's IndexedDB. It is loaded from there once, before the game
// opens its store, and copied back after every store write and when the
// page is hidden. The store's file is handed to the browser at once; the
// whole copy that follows never overlaps another (one asked for while
// another runs follows it). The page's script reads Module.peta_saveSync.done, the number
// of copies finished so far.
#pragma once

#include <functional>

namespace web {

// The folder the store file lives in.
extern const char* const kSaveFolder;  // "/save"

// Mounts the folder and loads it; calls loaded() once it holds what the
// browser kept (or, when the browser keeps nothing, once it is empty).
void loadSaveFolder(std::function<void()> loaded);
// Copies the folder to the browser's storage.
void syncSaveFolder();

}  // namespace web
