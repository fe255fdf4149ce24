#include "desktop/host/InterruptibleLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

bool InterruptibleLines::next(std::string& line) {
    for (;;) {
        const size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            line.assign(buffer_, 0, end);
            buffer_.erase(0, end + 1);
            return true;
        }
        if (ended_ || !fill()) break;
    }
    if (woken_ || buffer_.empty()) return false;
    line.swap(buffer_);
    buffer_.clear();
    return true;
}

bool InterruptibleLines::fill() {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    const nfds_t count = wakeFd_ >= 0 ? 2 : 1;
    for (;;) {
        if (poll(fds, count, -1) < 0) {
            if (errno == EINTR) continue;  // a signal wakes the pipe as well
            ended_ = true;
            return false;
        }
        if (count == 2 && fds[1].revents != 0) {
            woken_ = true;
            return false;
        }
        if (fds[0].revents != 0) break;
    }
    char chunk[4096];
    ssize_t got = 0;
    do {
        got = read(fd_, chunk, sizeof chunk);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;  // poll again
    if (got <= 0) {
        ended_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<size_t>(got));
    return true;
}
