#include "tools/soak/GameProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soak {

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_toGame = in[1];
    m_fromGame = out[0];
    if (m_pid < 0) {
        ::close(m_toGame);
        ::close(m_fromGame);
        m_toGame = m_fromGame = -1;
    }
}

GameProcess::~GameProcess() {
    if (m_pid > 0) finish(5);
}

bool GameProcess::send(const std::string& line) {
    if (m_toGame < 0) return false;
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(m_toGame, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool GameProcess::receive(std::string& line, int timeoutSeconds) {
    const time_t deadline = std::time(nullptr) + timeoutSeconds;
    for (;;) {
        const size_t newline = m_buffer.find('\n');
        if (newline != std::string::npos) {
            line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            return true;
        }
        if (m_fromGame < 0) return false;
        const time_t left = deadline - std::time(nullptr);
        if (left <= 0) {
            m_timedOut = true;
            return false;
        }
        pollfd fd{m_fromGame, POLLIN, 0};
        const int ready = ::poll(&fd, 1, static_cast<int>(left * 1000));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char chunk[65536];
        const ssize_t n = ::read(m_fromGame, chunk, sizeof chunk);
        if (n <= 0) {
            ::close(m_fromGame);
            m_fromGame = -1;
            continue;
        }
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
}

int GameProcess::finish(int timeoutSeconds) {
    if (m_toGame >= 0) {
        ::close(m_toGame);
        m_toGame = -1;
    }
    if (m_fromGame >= 0) {
        ::close(m_fromGame);
        m_fromGame = -1;
    }
    if (m_pid <= 0) return 127;
    int status = 0;
    for (int waited = 0;; ++waited) {
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) break;
        if (done < 0) {
            m_pid = -1;
            return 127;
        }
        if (waited == timeoutSeconds * 10) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            m_timedOut = true;
            break;
        }
        ::usleep(100000);
    }
    m_pid = -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 127;
}

}  // namespace soak
