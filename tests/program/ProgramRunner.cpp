#include "tests/program/ProgramRunner.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/FileText.h"

std::vector<std::string> ProgramResult::outLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

ProgramRunner::ProgramRunner() : dataDir_(folder_.file("data")) {}

ProgramResult ProgramRunner::runScript(const std::string& script, const std::vector<std::string>& options) {
    const std::string scriptPath = folder_.path() + "/script" + std::to_string(++runs_) + ".txt";
    std::ofstream(scriptPath, std::ios::binary) << script;
    std::vector<std::string> args = {"--script", scriptPath, "--data-dir", dataDir_};
    args.insert(args.end(), options.begin(), options.end());
    return run(args);
}

ProgramResult ProgramRunner::runArgs(const std::vector<std::string>& args) { return run(args); }

ProgramResult ProgramRunner::runTool(const std::string& program, const std::vector<std::string>& args) {
    return run(args, program);
}

ProgramResult ProgramRunner::run(std::vector<std::string> args, const std::string& program) {
    const std::string tag = std::to_string(++runs_);
    const std::string outPath = folder_.path() + "/out" + tag;
    const std::string errPath = folder_.path() + "/err" + tag;
    const std::string logPath = folder_.path() + "/log" + tag;
    args.insert(args.begin(), program);
    const bool hasLog = std::find(args.begin(), args.end(), "--log") != args.end();
    if (!hasLog && args.size() > 2 && program == PETA_PROGRAM) {
        args.push_back("--log");
        args.push_back(logPath);
    }
    ProgramResult result;
    const pid_t pid = fork();
    if (pid == 0) {
        std::FILE* out = std::freopen(outPath.c_str(), "w", stdout);
        std::FILE* err = std::freopen(errPath.c_str(), "w", stderr);
        (void)out;
        (void)err;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readWholeFile(outPath);
    result.err = readWholeFile(errPath);
    result.log = readWholeFile(logPath);
    return result;
}

HeldProgram::HeldProgram(const std::string& dataDir, const std::string& script, const std::vector<std::string>& options,
                         const std::string& preload) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        close(toChild[1]);
        close(fromChild[0]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!preload.empty()) {
            setenv("LD_PRELOAD", preload.c_str(), 1);
            // A sanitizer build wants its runtime first; the preloaded library comes before it.
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        }
        std::vector<std::string> args = {PETA_PROGRAM, "--script", "-", "--data-dir", dataDir, "--log", "/dev/null"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    m_toChild = toChild[1];
    m_fromChild = fromChild[0];
    if (m_pid < 0) return;
    if (write(m_toChild, script.data(), script.size()) != static_cast<ssize_t>(script.size())) return;
    char c = 0;
    while (read(m_fromChild, &c, 1) == 1) {
        if (c == '\n') {
            m_started = true;
            break;
        }
    }
}

HeldProgram::~HeldProgram() {
    if (m_pid > 0) signal(SIGKILL);
    if (m_toChild >= 0) close(m_toChild);
    if (m_fromChild >= 0) close(m_fromChild);
}

int HeldProgram::signal(int sig, int timeoutSeconds) {
    if (m_pid <= 0) return -1;
    kill(m_pid, sig);
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            m_pid = -1;
            return kStillRunning;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
