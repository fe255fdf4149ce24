#include "desktop/host/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

volatile std::sig_atomic_t g_bQuitSignal = 0;
// The wake-up pipe: the handler writes one byte into [1], readers poll [0].
int g_wakePipe[2] = {-1, -1};

void wakeReaders() {
    if (g_wakePipe[1] < 0) return;
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: once the pipe holds a byte, more add nothing.
    [[maybe_unused]] const ssize_t written = write(g_wakePipe[1], &byte, 1);
    errno = saved;
}

extern "C" void onQuitSignal(int) {
    g_bQuitSignal = 1;
    wakeReaders();
}

void openWakePipe() {
    int ends[2];
    if (pipe(ends) != 0) return;  // readers then see the flag between reads only
    for (int fd : ends) {
        fcntl(fd, F_SETFD, FD_CLOEXEC);
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    g_wakePipe[0] = ends[0];
    g_wakePipe[1] = ends[1];
}

}  // namespace

void installQuitSignals() {
    if (g_wakePipe[0] < 0) openWakePipe();
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool quitSignalled() { return g_bQuitSignal != 0; }

int quitSignalWakeFd() { return g_wakePipe[0]; }

void setQuitSignalled(bool raised) {
    g_bQuitSignal = raised ? 1 : 0;
    if (raised) {
        wakeReaders();
        return;
    }
    char byte = 0;
    while (g_wakePipe[0] >= 0 && read(g_wakePipe[0], &byte, 1) == 1) {
    }
}
