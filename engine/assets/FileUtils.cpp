#include "engine/assets/FileUtils.h"

#include <utility>

#include "engine/assets/FileReader.h"
#include "engine/assets/PathText.h"

namespace eng {
namespace {

bool isRegularFile(const std::string& path) { return fileReader().isFile(path); }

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
    return fileReader().readBytes(path, out);
}

bool readFileString(const std::string& path, std::string& out) {
    Bytes bytes;
    const bool read = fileReader().readBytes(path, bytes);
    out.assign(bytes.begin(), bytes.end());
    return read;
}

}  // namespace eng
