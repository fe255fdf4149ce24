#include "engine/assets/FileUtils.h"

#include <utility>

#include "engine/assets/FileReader.h"
#include "engine/assets/PathText.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

bool isRegularFile(const std::string& path) { return fileReader().isFile(path); }

// True when a relative name's ".." parts reach above the folder it is
// looked up in ("a/../b" stays inside, "../b" and "a/../../b" do not).
bool climbsOutOfFolder(const std::string& name) {
    int depth = 0;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        const std::string part = name.substr(start, slash - start);
        if (part == "..") {
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = slash + 1;
    }
    return false;
}

}  // namespace

FileUtils::FileUtils(std::string resourceRoot) : resourceRoot_(std::move(resourceRoot)) {}

void FileUtils::setResourceRoot(const std::string& dir) {
    resourceRoot_ = dir;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

std::vector<std::string> FileUtils::lookupFolders() const {
    std::vector<std::string> folders;
    auto addOnce = [&folders](const std::string& folder) {
        for (const std::string& known : folders) {
            if (known == folder) {
                return;
            }
        }
        folders.push_back(folder);
    };
    for (const std::string& path : searchPaths_) {
        addOnce(isAbsolutePath(path) ? path : joinPath(resourceRoot_, path));
    }
    addOnce(resourceRoot_);
    return folders;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return "";
    }
    if (isAbsolutePath(name)) {
        return name;
    }
    if (climbsOutOfFolder(name)) {
        debugLog("%s: %d: refused \"%s\": it climbs out of its search folder", __func__, __LINE__, name.c_str());
        return "";
    }
    for (const std::string& folder : lookupFolders()) {
        std::string candidate = joinPath(folder, name);
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    return !path.empty() && isRegularFile(path);
}

Bytes FileUtils::getDataFromFile(const std::string& name, FileKind kind) const {
    Bytes data;
    const std::string path = fullPathForFilename(name);
    if (!path.empty()) {
        readFileBytes(path, kind, data);
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name, FileKind kind) const {
    std::string text;
    const std::string path = fullPathForFilename(name);
    if (!path.empty()) {
        readFileString(path, kind, text);
    }
    return text;
}

bool readFileBytes(const std::string& path, FileKind kind, Bytes& out, std::string& reason) {
    return fileReader().readBytes(path, kind, out, reason);
}

bool readFileString(const std::string& path, FileKind kind, std::string& out, std::string& reason) {
    Bytes bytes;
    const bool read = fileReader().readBytes(path, kind, bytes, reason);
    out.assign(bytes.begin(), bytes.end());
    return read;
}

bool readFileBytes(const std::string& path, FileKind kind, Bytes& out) {
    std::string reason;
    if (readFileBytes(path, kind, out, reason)) return true;
    debugLog("%s: %d: the %s %s %s", __func__, __LINE__, fileKindName(kind), path.c_str(), reason.c_str());
    return false;
}

bool readFileString(const std::string& path, FileKind kind, std::string& out) {
    std::string reason;
    if (readFileString(path, kind, out, reason)) return true;
    debugLog("%s: %d: the %s %s %s", __func__, __LINE__, fileKindName(kind), path.c_str(), reason.c_str());
    return false;
}

}  // namespace eng
