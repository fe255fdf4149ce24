#include "engine/store/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace eng {

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const is otherwise local to its file.
const char* const kUserDefaultsFileName = "UserDefault.sqlite";

// Every folder made on the way is its owner's alone (0700), as the
// base-directory convention asks; folders that exist stay as they are.
bool createDataFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path(folder);
    std::filesystem::path made;
    for (const std::filesystem::path& part : path) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            break;
        }
    }
    std::error_code statusError;
    if (std::filesystem::is_directory(folder, statusError)) {
        return true;
    }
    debugLog("createDataFolder: %d: cannot create %s: %s", __LINE__, folder.c_str(),
             error ? error.message().c_str() : "not a folder");
    return false;
}

std::string userDefaultsFilePath(const std::string& folder) {
    return folder + "/" + kUserDefaultsFileName;
}

}  // namespace eng
