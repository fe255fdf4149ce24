// Why the user-defaults store cannot save: the first thing that went wrong
// with its file, in words a player can be told. `none` while every write
// reaches the disk.
#pragma once

namespace eng {

enum class StoreFault {
    none,
    cannotOpen,   // the file or its folder could not be opened or created
    readOnly,     // the file or its folder may not be written
    diskFull,     // no space left (or a size limit reached)
    notAFile,     // a folder or a dangling link sits where the file belongs
    damaged,      // the file is damaged and could not be moved aside
    writeFailed,  // any other write error of the disk
};

// A short name for log lines ("disk full").
const char* storeFaultName(StoreFault fault);

}  // namespace eng
