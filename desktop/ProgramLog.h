// Where the program's log lines go. Headless and script runs write every
// line to standard error, or to the --log file instead. A window run is what
// a player starts from the desktop menu, whose standard error ends up in the
// system journal: it writes every line to a file (--log FILE, or
// peta-relay.log in the state folder, kept small: past a limit it is moved
// to peta-relay.log.1, replacing the one before, and begun again) and shows only
// warnings on standard error, or every line with --verbose.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct Options;

class ProgramLog {
public:
    // Past this many bytes the log file is moved to FILE.1 and begun again.
    static constexpr uintmax_t kRotateBytes = 512 * 1024;

    explicit ProgramLog(const Options& options);
    ~ProgramLog();
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;

    // The file the lines go to; "" for standard error alone.
    const std::string& path() const { return path_; }

private:
    bool openFile(bool rotateFirst);
    void write(bool warning, const std::string& line);

    std::string path_;
    std::FILE* file_ = nullptr;
    uintmax_t bytes_ = 0;
    bool rotates_ = false;  // only the log of the state folder is rotated
    bool warningsToStderr_ = false;
    bool everythingToStderr_ = false;
};

// The window run's log file when --log does not name one.
std::string defaultWindowLogPath();
