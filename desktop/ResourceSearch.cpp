#include "desktop/ResourceSearch.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool holdsGameFiles(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(fs::path(folder) / "image" / "characters.plist", ec);
}

std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    path[length] = '\0';
    return fs::path(path).parent_path().string();
}

ResourceSearch findResources(const std::string& override, const std::string& programDir,
                             const std::string& dataFromBin, const std::string& installDataDir,
                             const std::string& buildTreeDir) {
    ResourceSearch search;
    std::vector<std::string> candidates;
    if (!override.empty()) {
        candidates.push_back(override);
    } else {
        if (!programDir.empty()) candidates.push_back((fs::path(programDir) / dataFromBin).lexically_normal().string());
        candidates.push_back(installDataDir);
        candidates.push_back(buildTreeDir);
    }
    for (const std::string& folder : candidates) {
        if (folder.empty()) continue;
        search.tried.push_back(folder);
        if (holdsGameFiles(folder)) {
            search.found = folder;
            break;
        }
    }
    return search;
}

bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

ResourceSearch findProgramResources(const std::string& override, const std::string& builtProgramDir) {
    const std::string programDir = programFolder();
    const std::string sourceTree = sameFolder(programDir, builtProgramDir) ? PETA_RESOURCES_DIR : "";
    return findResources(override, programDir, PETA_DATA_FROM_BIN, PETA_INSTALL_DATA_DIR, sourceTree);
}

std::string describeMissingResources(const ResourceSearch& search) {
    std::string text = "the game's files were not found; looked in";
    for (size_t i = 0; i < search.tried.size(); ++i) text += (i == 0 ? " " : ", ") + search.tried[i];
    return text;
}
