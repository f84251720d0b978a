#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to leave the game. The handler
// only notes the signal; the front end sees it between frames (or when a
// blocking read of the terminal returns early) and leaves the way a closed
// window does: saving first. A file-size limit (SIGXFSZ) becomes a failed
// write the store reports, not the end of the game.
namespace engine {

class ExitSignals {
public:
    // Installs the handlers (idempotent). A read interrupted by one of the
    // signals returns instead of resuming, so a prompt does not hold the
    // process.
    static void Install();
    // The signal received, 0 while none has come.
    static int Received();
    // Forgets a received signal (tests).
    static void Clear();
    // The exit status of a process ended by the signal, 128 + its number.
    static int ExitStatus() { return 128 + Received(); }
};

}  // namespace engine
