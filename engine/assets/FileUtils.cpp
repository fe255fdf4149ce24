#include "engine/assets/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/assets/PathText.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

template <typename Buffer>
bool readWholeFile(const std::string& path, Buffer& out) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        out.insert(out.end(), chunk, chunk + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        out.clear();
    }
    return !failed;
}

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

FileUtils::FileUtils(std::string resourceRoot) : m_resourceRoot(std::move(resourceRoot)) {}

void FileUtils::setResourceRoot(const std::string& dir) {
    m_resourceRoot = dir;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), path);
    } else {
        m_searchPaths.push_back(path);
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
    for (const std::string& path : m_searchPaths) {
        addOnce(isAbsolutePath(path) ? path : joinPath(m_resourceRoot, path));
    }
    addOnce(m_resourceRoot);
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

Bytes FileUtils::getDataFromFile(const std::string& name) const {
    Bytes data;
    const std::string path = fullPathForFilename(name);
    if (!path.empty()) {
        readFileBytes(path, data);
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    const std::string path = fullPathForFilename(name);
    if (!path.empty()) {
        readFileString(path, text);
    }
    return text;
}

bool readFileBytes(const std::string& path, Bytes& out) {
    return readWholeFile(path, out);
}

bool readFileString(const std::string& path, std::string& out) {
    return readWholeFile(path, out);
}

}  // namespace eng
