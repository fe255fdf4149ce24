// The data folder the store's file lives in, once the platform has said
// where it is (the desktop from XDG_DATA_HOME or --data-dir, Android from
// the activity's files folder): creating it, and the store file's path in it.
#pragma once

#include <string>

namespace eng {

extern const char* const kUserDefaultsFileName;  // "UserDefault.sqlite"

// Creates the folder and its parents when missing. False, with a log line,
// when it does not exist afterwards.
bool createDataFolder(const std::string& folder);

std::string userDefaultsFilePath(const std::string& folder);

}  // namespace eng
