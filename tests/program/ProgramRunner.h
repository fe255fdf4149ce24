// Runs the real program (build/peta-relay) with a driver script and collects
// its exit code, standard output, standard error and debug log.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::string log;
    std::vector<std::string> outLines() const;
};

class ProgramRunner {
public:
    ProgramRunner();

    // Runs `script` with the given extra options (each one argument).
    ProgramResult runScript(const std::string& script, const std::vector<std::string>& options = {});
    // Runs with only these arguments (no script).
    ProgramResult runArgs(const std::vector<std::string>& args);
    // Runs another program of the build (the solver) with these arguments.
    ProgramResult runTool(const std::string& program, const std::vector<std::string>& args);
    const std::string& dataDir() const { return dataDir_; }
    const std::string& folder() const { return folder_.path(); }

private:
    ProgramResult run(std::vector<std::string> args, const std::string& program = PETA_PROGRAM);
    TempFolder folder_;
    std::string dataDir_;
    int runs_ = 0;
};
