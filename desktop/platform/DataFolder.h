// Where the game keeps its files: the per-user data folder
// ($XDG_DATA_HOME/peta-relay, or ~/.local/share/peta-relay when that
// variable is unset or not an absolute path) and the user-defaults file
// inside it. The desktop program may pass another folder instead.
#pragma once

#include <string>

namespace desktop {

extern const char* const kUserDefaultsFileName;  // "UserDefault.sqlite"

// The data folder from the environment of this process.
std::string defaultDataFolder();
// The same rule from explicit values (null or empty when unset).
std::string dataFolderFrom(const char* xdgDataHome, const char* home);

// Creates the folder and its parents when missing. False, with a log line,
// when it does not exist afterwards.
bool createDataFolder(const std::string& folder);

std::string userDefaultsFilePath(const std::string& folder);

}  // namespace desktop
