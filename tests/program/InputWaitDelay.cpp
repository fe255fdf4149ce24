// Loaded into the game (LD_PRELOAD) by a test: every call that would wait
// for standard input with nothing ready (read, poll, or stdio's getc on an
// empty buffer) first sleeps 20 ms. A quit signal sent right after the
// game's answer then lands between the game's last look at its quit flag
// and the wait itself every time, instead of once in a while: the moment a
// game that checks the flag and then blocks would miss the signal.
#include <dlfcn.h>
#include <poll.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

namespace {

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using PollFunction = int (*)(pollfd*, nfds_t, int);

bool inputReady() {
    static const PollFunction realPoll = real<PollFunction>("poll");
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return realPoll(&input, 1, 0) != 0;
}

void delayWhenWaiting() {
    if (inputReady()) return;
    timespec delay{0, 20 * 1000 * 1000};
    nanosleep(&delay, nullptr);  // a signal ends it early, as it would end a real pause
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    static const auto realRead = real<ssize_t (*)(int, void*, size_t)>("read");
    if (fd == STDIN_FILENO) delayWhenWaiting();
    return realRead(fd, buffer, count);
}

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
    static const PollFunction realPoll = real<PollFunction>("poll");
    for (nfds_t i = 0; i < count && timeout != 0; ++i) {
        if (fds[i].fd == STDIN_FILENO) {
            delayWhenWaiting();
            break;
        }
    }
    return realPoll(fds, count, timeout);
}

extern "C" int getc(FILE* stream) {
    static const auto realGetc = real<int (*)(FILE*)>("getc");
    // glibc's own buffer: only an empty one goes on to read the descriptor.
    if (stream == stdin && stream->_IO_read_ptr >= stream->_IO_read_end) delayWhenWaiting();
    return realGetc(stream);
}
