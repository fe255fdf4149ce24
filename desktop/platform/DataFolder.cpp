#include "desktop/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace desktop {

const char* const kUserDefaultsFileName = "UserDefault.sqlite";

namespace {

const char* const kAppFolderName = "peta-relay";

std::string homeFromPasswordFile() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : std::string();
}

}  // namespace

std::string dataFolderFrom(const char* xdgDataHome, const char* home) {
    // Relative values of XDG_DATA_HOME are invalid by the base-directory
    // convention and are ignored.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::string(xdgDataHome) + "/" + kAppFolderName;
    }
    std::string homeDir = home != nullptr && home[0] != '\0' ? home : homeFromPasswordFile();
    if (homeDir.empty()) {
        homeDir = ".";
    }
    return homeDir + "/.local/share/" + kAppFolderName;
}

std::string defaultDataFolder() {
    return dataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool createDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code statusError;
    if (std::filesystem::is_directory(folder, statusError)) {
        return true;
    }
    eng::debugLog("createDataFolder: %d: cannot create %s: %s", __LINE__, folder.c_str(),
             error ? error.message().c_str() : "not a folder");
    return false;
}

std::string userDefaultsFilePath(const std::string& folder) {
    return folder + "/" + kUserDefaultsFileName;
}

}  // namespace desktop
