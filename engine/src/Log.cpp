// The engine's log. Every line reaches each open capture (innermost and outer
// alike, so a helper that captures for its own check does not hide lines from
// the test around it), the log file when one is open and, when echo is on (or
// the line is an alert), standard error.
#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    bool echo = true;
    bool alert_echo = true;
    std::FILE* file = nullptr;
    std::vector<Log::Capture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(bool error, bool alert, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (Log::Capture* capture : s.captures) capture->Append({error, alert, std::string(text)});
    const bool to_terminal = s.echo || (alert && s.alert_echo);
    if (!to_terminal && !s.file) return;
    // One fwrite per line keeps lines whole when the desktop's audio thread
    // logs at the same moment.
    std::string line = error ? "[error] " : "";
    line.append(text);
    line.push_back('\n');
    if (to_terminal) std::fwrite(line.data(), 1, line.size(), stderr);
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        // Flushed per line: the file is read after a crash or a kill.
        std::fflush(s.file);
    }
}

void Log::Info(std::string_view text) {
    Write(false, false, text);
}

void Log::Error(std::string_view text) {
    Write(true, false, text);
}

void Log::Alert(std::string_view text) {
    Write(true, true, text);
}

void Log::SetAlertEcho(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.alert_echo = on;
}

bool Log::OpenFile(const std::filesystem::path& file, std::string* error) {
    std::FILE* opened = std::fopen(file.c_str(), "w");
    if (!opened && error) *error = std::strerror(errno);
    CloseFile();
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file = opened;
    return opened != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetEcho(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

bool Log::Echo() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

Log::Capture::Capture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

Log::Capture::~Capture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Captures normally close innermost first, but one kept in a fixture may
    // outlive a later one; remove exactly this one.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void Log::Capture::Append(LogLine line) {
    lines_.push_back(std::move(line));
}

int Log::Capture::Count(std::string_view needle) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(needle) != std::string::npos;
    }));
}

int Log::Capture::ErrorCount() const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [](const LogLine& line) { return line.error; }));
}

}  // namespace engine
