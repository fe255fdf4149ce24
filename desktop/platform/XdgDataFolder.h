// Where a Linux desktop keeps the game's files: the per-user data folder
// ($XDG_DATA_HOME/peta-relay, or ~/.local/share/peta-relay when that
// variable is unset or not an absolute path). The program may pass another
// folder instead; creating it is the engine's (engine/store/DataFolder.h).
#pragma once

#include <string>

namespace desktop {

// The data folder from the environment of this process.
std::string defaultDataFolder();
// The same rule from explicit values (null or empty when unset).
std::string dataFolderFrom(const char* xdgDataHome, const char* home);
// True when the folder comes from HOME and HOME names no folder: the game
// must not create one there (it would make up a home), and runs unsaved.
bool homeIsMissing();
bool homeIsMissingFrom(const char* xdgDataHome, const char* home);

}  // namespace desktop
