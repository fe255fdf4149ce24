#include "desktop/host/QuitSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_bQuitSignal = 0;

extern "C" void onQuitSignal(int) { g_bQuitSignal = 1; }

}  // namespace

void installQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool quitSignalled() { return g_bQuitSignal != 0; }

void setQuitSignalled(bool raised) { g_bQuitSignal = raised ? 1 : 0; }
