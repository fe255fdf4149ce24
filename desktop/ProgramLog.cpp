#include "desktop/ProgramLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "desktop/Options.h"
#include "desktop/platform/XdgDataFolder.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

std::string defaultWindowLogPath() { return desktop::defaultStateFolder() + "/peta-relay.log"; }

ProgramLog::ProgramLog(const Options& options) {
    const bool windowRun = !options.headless && options.script.empty();
    path_ = options.logFile;
    // A HOME that names no folder gets no state folder made up inside it (as
    // it gets no data folder): the window run then keeps no log file.
    const bool noStateFolder = desktop::homeIsMissingFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (path_.empty() && windowRun && !noStateFolder) {
        path_ = defaultWindowLogPath();
        rotates_ = true;
        std::error_code ec;
        fs::create_directories(fs::path(path_).parent_path(), ec);
    }
    if (!windowRun && path_.empty()) return;  // standard error, as without any sink
    warningsToStderr_ = windowRun;
    everythingToStderr_ = windowRun && options.verbose;
    // Without a file to write (none to keep, or it cannot be opened) a
    // window run still shows its warnings, and nothing more unless asked.
    if (!path_.empty() && !openFile(rotates_)) {
        std::fprintf(stderr, "peta-relay: cannot write the log to %s: %s\n", path_.c_str(), std::strerror(errno));
        path_.clear();
        if (!windowRun) return;
    }
    eng::setLevelLogSink(
        [this](eng::LogLevel level, const std::string& line) { write(level == eng::LogLevel::Warning, line); });
}

ProgramLog::~ProgramLog() {
    eng::setLevelLogSink(nullptr);
    if (file_) std::fclose(file_);
}

bool ProgramLog::openFile(bool rotateFirst) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(path_, ec);
    if (rotateFirst && !ec && size >= kRotateBytes) fs::rename(path_, path_ + ".1", ec);
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) return false;
    bytes_ = static_cast<uintmax_t>(std::ftell(file_));
    return true;
}

void ProgramLog::write(bool warning, const std::string& line) {
    if (everythingToStderr_ || (warning && warningsToStderr_)) std::fprintf(stderr, "%s\n", line.c_str());
    if (!file_) return;
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
    bytes_ += line.size() + 1;
    if (rotates_ && bytes_ >= kRotateBytes) {
        std::fclose(file_);
        file_ = nullptr;
        openFile(true);
    }
}
