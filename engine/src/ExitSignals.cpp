#include "engine/ExitSignals.h"

#include <signal.h>

#include <initializer_list>

namespace engine {

namespace {

volatile sig_atomic_t g_received = 0;

void Note(int signal_number) {
    g_received = signal_number;
}

}  // namespace

void ExitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the text mode's read of the terminal returns.
    action.sa_flags = 0;
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal_number, &action, nullptr);
    signal(SIGXFSZ, SIG_IGN);
}

int ExitSignals::Received() {
    return g_received;
}

void ExitSignals::Clear() {
    g_received = 0;
}

}  // namespace engine
