// Finds and reads the game's files. A name is looked up in each search path
// in order, then in the resources root itself; relative search paths are
// taken under the resources root. This is an ordinary object: the program
// owns one and hands it to whatever needs to open files. The files themselves
// are read through the installed FileReader (engine/assets/FileReader.h).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Bytes.h"
#include "engine/assets/FileKind.h"

namespace eng {

class FileUtils {
public:
    FileUtils() = default;
    explicit FileUtils(std::string resourceRoot);

    void setResourceRoot(const std::string& dir);          // "" means the working folder
    const std::string& getResourceRoot() const { return resourceRoot_; }

    void setSearchPaths(const std::vector<std::string>& paths);  // replaces the list
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute names come back unchanged. Otherwise: the first folder that
    // holds a regular file of that name, joined as given (no "..", "."
    // clean-up); "" when none does. A relative name whose ".." parts climb
    // above the folder it is looked up in is refused ("" and one log line):
    // names built from data must not reach files outside the resources.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Whole-file reads through fullPathForFilename; empty when the file is
    // missing, cannot be read or is larger than its kind allows.
    Bytes getDataFromFile(const std::string& name, FileKind kind) const;
    std::string getStringFromFile(const std::string& name, FileKind kind) const;

private:
    std::vector<std::string> lookupFolders() const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
};

// Plain whole-file reads of an already resolved path (no search paths),
// through the installed FileReader. False when the file cannot be read, is
// no regular file or is larger than its kind allows; then reason says why,
// in words that follow the file's name.
bool readFileBytes(const std::string& path, FileKind kind, Bytes& out, std::string& reason);
bool readFileString(const std::string& path, FileKind kind, std::string& out, std::string& reason);
// The same, with the reason written to the debug log.
bool readFileBytes(const std::string& path, FileKind kind, Bytes& out);
bool readFileString(const std::string& path, FileKind kind, std::string& out);

}  // namespace eng
