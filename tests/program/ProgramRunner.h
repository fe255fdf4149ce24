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

// The program on a script fed through a pipe that stays open, so that it
// waits for more once the script's lines are done: a game that keeps
// running, for as long as the test needs it.
class HeldProgram {
public:
    // Starts the program on dataDir with the script (which must print at
    // least one line) and returns once its first output line came; preload,
    // when given, is a library loaded into it first (LD_PRELOAD).
    HeldProgram(const std::string& dataDir, const std::string& script, const std::vector<std::string>& options,
                const std::string& preload = "");
    ~HeldProgram();  // kills it if it still runs
    HeldProgram(const HeldProgram&) = delete;
    HeldProgram& operator=(const HeldProgram&) = delete;

    bool started() const { return m_started; }
    // Sends the signal and returns the exit code (128 + the signal's number
    // when it ended the program). A program still running timeoutSeconds
    // later is killed, and the answer is kStillRunning.
    static constexpr int kStillRunning = -2;
    int signal(int sig, int timeoutSeconds = 60);

private:
    int m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    bool m_started = false;
};
