#include "engine/store/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace eng {

const char* const kUserDefaultsFileName = "UserDefault.sqlite";

bool createDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code statusError;
    if (std::filesystem::is_directory(folder, statusError)) {
        return true;
    }
    warningLog("createDataFolder: %d: cannot create %s: %s", __LINE__, folder.c_str(),
               error ? error.message().c_str() : "not a folder");
    return false;
}

std::string userDefaultsFilePath(const std::string& folder) {
    return folder + "/" + kUserDefaultsFileName;
}

}  // namespace eng
