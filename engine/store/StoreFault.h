// Why the user-defaults store cannot save: the first thing that went wrong
// with its file, in words a player can be told. `none` while every write
// reaches the disk.
#pragma once

#include <string>

namespace eng {

enum class StoreFault {
    none,
    cannotOpen,   // the file or its folder could not be opened or created
    readOnly,     // the file or its folder may not be written
    diskFull,     // no space left (or a size limit reached)
    notAFile,     // a folder or a dangling link sits where the file belongs
    damaged,      // the file is damaged and could not be moved aside
    writeFailed,  // any other write error of the disk
    noHome,       // the home folder the save folder belongs in does not exist
};

// A short name for log lines ("disk full").
const char* storeFaultName(StoreFault fault);

// A copy the store kept aside when it opened, so that the player can be told
// what happened to their saves and where the copy is.
struct KeptCopy {
    enum class What {
        damagedFile,     // the file was damaged or not this store's: the store starts empty
        foreignLog,      // a log that does not belong to the file: never played into it
        damagedEntries,  // some entries read as their previous version (or as missing)
    };
    What what;
    std::string path;  // where the copy is
};

}  // namespace eng
