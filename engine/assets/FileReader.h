// How the engine reads a file once its path is known. A small interface, so
// that a platform whose assets sit in a package of their own (an Android
// APK's asset store) can answer from there. Every whole-file read of the
// engine goes through the installed reader: FileUtils' lookups and reads,
// readFileBytes and readFileString, and so the font, property-list and map
// loaders. The filesystem reader is installed until a platform sets another.
#pragma once

#include <string>

#include "engine/assets/Bytes.h"

namespace eng {

class FileReader {
public:
    virtual ~FileReader() = default;
    // A regular file stands at path.
    virtual bool isFile(const std::string& path) const = 0;
    // The whole file into out; false (and out empty) when it cannot be read.
    virtual bool readBytes(const std::string& path, Bytes& out) const = 0;
};

// Reads the local filesystem: the desktop's reader, and the default.
class FilesystemReader : public FileReader {
public:
    bool isFile(const std::string& path) const override;
    bool readBytes(const std::string& path, Bytes& out) const override;
};

// The installed reader; the filesystem one until setFileReader is called.
const FileReader& fileReader();
// Installs reader (not owned; it must outlive its use). Null puts the
// filesystem reader back.
void setFileReader(const FileReader* reader);

}  // namespace eng
