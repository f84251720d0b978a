#pragma once
// The murkhold executable run as a child process, as a player or a shell
// runs it: arguments, an environment, standard input written (and left open
// when asked), standard output and error collected, signals sent while it
// runs. As root, a child can be made to run as "nobody", whom file modes
// stop as they stop a player.
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace frontend_test {

struct Launch {
    std::vector<std::string> args;  // after the executable's name
    std::string input;              // written to standard input
    bool keep_input_open = false;   // standard input stays open until CloseInput
    // Variables set (a value) or removed (nullopt) for the child.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    bool as_player = false;  // as root: run as nobody
    rlim_t file_size_limit = RLIM_INFINITY;
};

struct Ended {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out, err;
};

class Child {
public:
    explicit Child(const Launch& launch);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Reads the child's output until `text` has appeared on standard output
    // `count` times (true), or it ends or `timeout` passes (false).
    bool WaitForOutput(const std::string& text, int count, std::chrono::milliseconds timeout);
    void Signal(int signal_number);
    void CloseInput();
    // Waits for the end (closing standard input first) and returns it.
    Ended Wait();

private:
    // Reads what is there within `wait`; false once both outputs are closed.
    bool Pump(std::chrono::milliseconds wait);

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    Ended ended_;
};

// A launch with these arguments and nothing else asked for.
Launch WithArgs(std::vector<std::string> args);
// Runs to the end with `launch` (standard input closed after the input).
Ended RunToEnd(const Launch& launch);

}  // namespace frontend_test
