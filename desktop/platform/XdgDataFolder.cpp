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

// The game's folder below an XDG base folder, or below its default place in
// the home folder. Relative values of the XDG variables are invalid by the
// base-directory convention and are ignored.
std::string appFolderFrom(const char* xdgHome, const char* home, const char* belowHome) {
    if (xdgHome != nullptr && xdgHome[0] == '/') {
        return std::string(xdgHome) + "/" + kAppFolderName;
    }
    std::string homeDir = home != nullptr && home[0] != '\0' ? home : homeFromPasswordFile();
    if (homeDir.empty()) {
        homeDir = ".";
    }
    return homeDir + belowHome + kAppFolderName;
}

}  // namespace

std::string dataFolderFrom(const char* xdgDataHome, const char* home) {
    return appFolderFrom(xdgDataHome, home, "/.local/share/");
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

std::string stateFolderFrom(const char* xdgStateHome, const char* home) {
    return appFolderFrom(xdgStateHome, home, "/.local/state/");
}

std::string defaultStateFolder() { return stateFolderFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

}  // namespace desktop
