// Keeping damaged store files for later inspection instead of deleting them:
// a file is moved (or copied) to "<path>.damaged-<stamp>", with the journal,
// write-ahead log and shared-memory files SQLite keeps beside it. An earlier
// copy is never replaced.
#pragma once

#include <string>

namespace eng {

// Moves a damaged file (and its companions) to "<path>.damaged-<stamp>",
// adding "-2", "-3"... when that name is taken. The stamp is the local time
// as YYYYMMDDhhmmss unless given. Returns the new path of the file, or ""
// when it could not be moved.
std::string moveDamagedFileAside(const std::string& path);
std::string moveDamagedFileAside(const std::string& path, const std::string& stamp);

// The same name rule, but the file stays where it is and a copy is made: for
// a file that is still in use and only holds a few bad entries. Returns the
// path of the copy, or "" when none could be written.
std::string copyDamagedFileAside(const std::string& path);

// The store keeps a rollback journal, so a write-ahead log ("<path>-wal")
// beside it was never written by it: it belongs to another database, or is a
// stale one beside a file put back from a copy. SQLite would play it into
// the file all the same. Only a file still in log mode (left by an earlier
// build) owns its log. A log that does not belong is moved aside under the
// damaged-file rule, before anything opens the file.
enum class ForeignLog { none, keptAside, stuck };  // stuck: it could not be moved
ForeignLog keepForeignLogAside(const std::string& path, std::string& keptAt);

}  // namespace eng
