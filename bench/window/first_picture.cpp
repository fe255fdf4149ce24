// Times any program's first picture as the X server sees it: from starting
// the program until something is first drawn into one of its top-level
// windows. The same measure serves programs that cannot say so themselves
// (a peer game drawn with GTK and cairo) and our own ones, so they compare
// like for like. The program is stopped (SIGTERM) once it has drawn.
//
//   first_picture COMMAND [ARGS...]     prints the seconds, e.g. "0.0831"
//
// Every top-level window made after the start gets a DAMAGE watch; the
// first damage report is the first picture. A window with no background
// (as SDL's and GTK's windows are made) reports nothing until its program
// draws. Exits 1 when the program draws nothing within 30 seconds.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double secondsNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A window that is gone, or one that takes no drawing (input only), is no error here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

void stop(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_picture COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_picture: no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = secondsNow();
    const pid_t child = fork();
    if (child == 0) {
        // Its own output is not ours: only the figure goes to standard output.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) return 2;

    const int connection = ConnectionNumber(display);
    while (secondsNow() - start < 30.0) {
        if (!XPending(display)) {
            // Wait for the server, but not past the deadline.
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval step{0, 100000};
            select(connection + 1, &readable, nullptr, nullptr, &step);
            if (waitpid(child, nullptr, WNOHANG) == child) break;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == damageEvent + XDamageNotify) {
            const double seconds = secondsNow() - start;
            std::printf("%.4f\n", seconds);
            std::fflush(stdout);
            stop(child);
            XCloseDisplay(display);
            return 0;
        }
    }
    std::fprintf(stderr, "first_picture: %s drew nothing\n", argv[1]);
    stop(child);
    XCloseDisplay(display);
    return 1;
}
