#include "desktop/platform/XdgDataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {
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

bool homeIsMissingFrom(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return false;
    if (home == nullptr || home[0] == '\0') return false;  // the password file's home is taken as it is
    struct stat st;
    return ::stat(home, &st) != 0 || !S_ISDIR(st.st_mode);
}

bool homeIsMissing() { return homeIsMissingFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string defaultDataFolder() {
    return dataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace desktop
