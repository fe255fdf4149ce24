// A file layer for SQLite that tests put under the user-defaults store: it
// passes everything to the system's own layer, and counts the writes and
// syncs of the store's files. Armed, it can stop the process with SIGKILL
// just before the N-th of them, or make writes fail as on a full disk.
#pragma once

#include <string>
#include <vector>

namespace testvfs {

enum class Op { write, sync, truncate };

struct Event {
    Op op;
    std::string file;  // the file's name as SQLite opened it
};

// Makes this layer SQLite's default; later calls do nothing.
void install();

// Clears the counters and the events and disarms everything.
void reset();
// From now on, SIGKILL just before the n-th write, sync or truncate (1-based).
void killBeforeEvent(int n);
// From now on, every write fails with SQLITE_FULL (or stops failing).
void failWrites(bool fail);
// Only the n-th write from now (1-based) fails with SQLITE_FULL;
// failureInjected() then says whether it came.
void failWriteAt(int n);
bool failureInjected();

// What happened since the last reset.
std::vector<Event> events();

}  // namespace testvfs
