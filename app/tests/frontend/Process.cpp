/*
 * Runs the test executable behind three pipes and gathers what it prints and how it ends. The
 * constructor forks, writes the whole input and returns while the child runs. Output is then read
 * only inside Pump, which both WaitForOutput and Wait drive, so text accumulates in ended_ across
 * calls. Wait reaps the process, and the destructor kills and reaps one that was never waited for.
 */
#include "Process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace frontend_test {

namespace {

constexpr uid_t kNobody = 65534;

// In the child, before exec: the descriptors, the environment, the user and
// the limits the launch asks for.
[[noreturn]] void StartChild(const Launch& launch, int in, int out, int err) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    for (const auto& [name, value] : launch.env) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    // Groups and gid go before the uid, since after setuid the process may no longer change them.
    // A failed step exits with 125 rather than running the test as root.
    if (launch.as_player && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(125);
    if (launch.file_size_limit != RLIM_INFINITY) {
        rlimit limit{};
        // Reads the current limits first so that the hard limit is kept and only the soft one
        // changes.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = launch.file_size_limit;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv;
    std::string exe = MURKHOLD_EXE;
    argv.push_back(exe.data());
    // execv wants mutable char pointers; argv points into these copies, so they must stay
    // unchanged until the call.
    std::vector<std::string> args = launch.args;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(126);
}

}  // namespace

Child::Child(const Launch& launch) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        StartChild(launch, in[0], out[1], err[1]);
    }
    // While the parent held the write ends, its reads would never see end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
    // A child that stops reading must not hold the test: the input is short.
    std::string_view rest = launch.input;
    while (!rest.empty()) {
        const ssize_t n = write(in_, rest.data(), rest.size());
        if (n <= 0) break;
        rest.remove_prefix(static_cast<size_t>(n));
    }
    if (!launch.keep_input_open) CloseInput();
}

Child::~Child() {
    if (pid_ > 0 && ended_.status < 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
    for (int fd : {in_, out_, err_})
        if (fd >= 0) close(fd);
}

bool Child::Pump(std::chrono::milliseconds wait) {
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (out_ < 0 && err_ < 0) return false;
    // poll skips a negative descriptor, so a closed stream is ignored. A timeout returns true,
    // meaning only that a stream is still open.
    if (poll(fds, 2, static_cast<int>(wait.count())) <= 0) return true;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
        int& fd = i == 0 ? out_ : err_;
        if (fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            (i == 0 ? ended_.out : ended_.err).append(buffer, static_cast<size_t>(n));
        } else {
            close(fd);
            fd = -1;
        }
    }
    return out_ >= 0 || err_ >= 0;
}

bool Child::WaitForOutput(const std::string& text, int count, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    auto seen = [&] {
        int n = 0;
        // Searches all output since the start, and overlaps count: "aa" occurs twice in "aaa".
        for (size_t at = ended_.out.find(text); at != std::string::npos; at = ended_.out.find(text, at + 1))
            ++n;
        return n >= count;
    };
    while (!seen()) {
        if (std::chrono::steady_clock::now() >= until || !Pump(std::chrono::milliseconds(50))) return seen();
    }
    return true;
}

void Child::Signal(int signal_number) {
    if (pid_ > 0) kill(pid_, signal_number);
}

void Child::CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

Ended Child::Wait() {
    CloseInput();
    // Drains both streams before waitpid, because a child blocked on a full pipe would never exit.
    while (Pump(std::chrono::milliseconds(100))) {
    }
    int status = 0;
    // Death by SIGKILL (9) gives 137.
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_)
        ended_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Keeps later signals off a reaped pid; another Wait returns the same result.
    pid_ = -1;
    return ended_;
}

Launch WithArgs(std::vector<std::string> args) {
    Launch launch;
    launch.args = std::move(args);
    return launch;
}

Ended RunToEnd(const Launch& launch) {
    Child child(launch);
    return child.Wait();
}

}  // namespace frontend_test
