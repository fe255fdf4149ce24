// How the engine reads a file once its path is known. A small interface, so
// that a platform whose assets sit in a package of their own (an Android
// APK's asset store) can answer from there. Every whole-file read of the
// engine goes through the installed reader: FileUtils' lookups and reads,
// readFileBytes and readFileString, and so the font, property-list and map
// loaders. The filesystem reader is installed until a platform sets another.
// Every read names the kind of file it expects and is refused, with the
// reason, when the file is no regular file or larger than its kind allows.
#pragma once

#include <string>

#include "engine/assets/Bytes.h"
#include "engine/assets/FileKind.h"

namespace eng {

class FileReader {
public:
    virtual ~FileReader() = default;
    // A regular file stands at path.
    virtual bool isFile(const std::string& path) const = 0;
    // The whole file into out; false (out empty, reason saying why in words
    // that follow the file's name) when it cannot be read, is no regular
    // file or holds more than its kind allows.
    virtual bool readBytes(const std::string& path, FileKind kind, Bytes& out, std::string& reason) const = 0;
};

// Reads the local filesystem: the desktop's reader, and the default.
class FilesystemReader : public FileReader {
public:
    bool isFile(const std::string& path) const override;
    // Checks the opened file itself, and stops reading at the limit, so that
    // neither a swap after a check nor a file that grows is read past it.
    bool readBytes(const std::string& path, FileKind kind, Bytes& out, std::string& reason) const override;
};

// The installed reader; the filesystem one until setFileReader is called.
const FileReader& fileReader();
// Installs reader (not owned; it must outlive its use). Null puts the
// filesystem reader back.
void setFileReader(const FileReader* reader);

}  // namespace eng
