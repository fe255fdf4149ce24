// The game under the soak: the real program started with `--script -`, its
// standard input fed one command line at a time and its standard output read
// back line by line. The debug log goes to a file so that it never mixes
// with the answers.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace soak {

class GameProcess {
public:
    // Starts program with args (after the program name).
    GameProcess(const std::string& program, const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // False when the game no longer reads its input.
    bool send(const std::string& line);
    // The next line of output; false at its end, or after timeoutSeconds.
    bool receive(std::string& line, int timeoutSeconds);
    bool timedOut() const { return m_timedOut; }
    // Closes the game's input and waits for it: its exit code, or 128 plus
    // the signal that ended it. A game that does not end within
    // timeoutSeconds is killed.
    int finish(int timeoutSeconds);

private:
    pid_t m_pid = -1;
    int m_toGame = -1;
    int m_fromGame = -1;
    std::string m_buffer;
    bool m_timedOut = false;
};

}  // namespace soak
