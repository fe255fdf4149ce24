#include "tests/store/TestVfs.h"

#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace testvfs {
namespace {

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;
};

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;
std::mutex g_mutex;
std::vector<Event> g_events;
std::atomic<int> g_count{0};
std::atomic<int> g_killAt{0};
std::atomic<bool> g_fail{false};
std::atomic<int> g_writes{0};
std::atomic<int> g_failWriteAt{0};
std::atomic<bool> g_injected{false};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

// Counts one write, sync or truncate; false when it must fail.
bool happen(sqlite3_file* file, Op op) {
    const int n = ++g_count;
    if (g_killAt != 0 && n >= g_killAt) raise(SIGKILL);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const char* name = reinterpret_cast<ShimFile*>(file)->name;
        g_events.push_back({op, name != nullptr ? name : ""});
    }
    if (op == Op::write && g_failWriteAt != 0 && ++g_writes == g_failWriteAt) {
        g_injected = true;
        return false;
    }
    return !(op == Op::write && g_fail);
}

int shimClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods->xClose(real(f));
    f->pMethods = nullptr;
    return rc;
}
int shimRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
int shimWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (!happen(f, Op::write)) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    happen(f, Op::truncate);
    return real(f)->pMethods->xTruncate(real(f), size);
}
int shimSync(sqlite3_file* f, int flags) {
    happen(f, Op::sync);
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); }
int shimLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int shimUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int shimCheck(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int shimControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int shimSector(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int shimDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int shimShmMap(sqlite3_file* f, int p, int s, int e, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), p, s, e, out);
}
int shimShmLock(sqlite3_file* f, int o, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), o, n, flags); }
void shimShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int shimShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
int shimFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
int shimUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

int shimOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    ShimFile* shim = reinterpret_cast<ShimFile*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->name = name;
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    file->pMethods = (rc == SQLITE_OK && shim->real->pMethods != nullptr) ? &g_methods : nullptr;
    if (file->pMethods != nullptr) g_methods.iVersion = shim->real->pMethods->iVersion;
    return rc;
}

int shimDelete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int shimFullPath(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
void* shimDlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void shimDlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*shimDlSym(sqlite3_vfs*, void* h, const char* s))(void) { return g_real->xDlSym(g_real, h, s); }
void shimDlClose(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int shimRandomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int shimSleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int shimCurrentTime(sqlite3_vfs*, double* t) { return g_real->xCurrentTime(g_real, t); }
int shimLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int shimCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return g_real->xCurrentTimeInt64(g_real, t); }

}  // namespace

void install() {
    if (g_real != nullptr) return;
    sqlite3_initialize();
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    g_vfs.iVersion = 2;
    g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "peta-test-vfs";
    g_vfs.xOpen = shimOpen;
    g_vfs.xDelete = shimDelete;
    g_vfs.xAccess = shimAccess;
    g_vfs.xFullPathname = shimFullPath;
    g_vfs.xDlOpen = shimDlOpen;
    g_vfs.xDlError = shimDlError;
    g_vfs.xDlSym = shimDlSym;
    g_vfs.xDlClose = shimDlClose;
    g_vfs.xRandomness = shimRandomness;
    g_vfs.xSleep = shimSleep;
    g_vfs.xCurrentTime = shimCurrentTime;
    g_vfs.xGetLastError = shimLastError;
    g_vfs.xCurrentTimeInt64 = shimCurrentTimeInt64;

    std::memset(&g_methods, 0, sizeof g_methods);
    g_methods.iVersion = 3;
    g_methods.xClose = shimClose;
    g_methods.xRead = shimRead;
    g_methods.xWrite = shimWrite;
    g_methods.xTruncate = shimTruncate;
    g_methods.xSync = shimSync;
    g_methods.xFileSize = shimFileSize;
    g_methods.xLock = shimLock;
    g_methods.xUnlock = shimUnlock;
    g_methods.xCheckReservedLock = shimCheck;
    g_methods.xFileControl = shimControl;
    g_methods.xSectorSize = shimSector;
    g_methods.xDeviceCharacteristics = shimDevice;
    g_methods.xShmMap = shimShmMap;
    g_methods.xShmLock = shimShmLock;
    g_methods.xShmBarrier = shimShmBarrier;
    g_methods.xShmUnmap = shimShmUnmap;
    g_methods.xFetch = shimFetch;
    g_methods.xUnfetch = shimUnfetch;
    sqlite3_vfs_register(&g_vfs, 1);
}

void reset() {
    g_killAt = 0;
    g_fail = false;
    g_count = 0;
    g_failWriteAt = 0;
    g_writes = 0;
    g_injected = false;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_events.clear();
}

void killBeforeEvent(int n) {
    g_count = 0;
    g_killAt = n;
}

void failWrites(bool fail) { g_fail = fail; }

void failWriteAt(int n) {
    g_writes = 0;
    g_injected = false;
    g_failWriteAt = n;
}

bool failureInjected() { return g_injected; }

std::vector<Event> events() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_events;
}

}  // namespace testvfs
