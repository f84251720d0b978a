#pragma once
// The engine's log: info and error lines. Lines go to standard error when echo
// is on (the default for the executables), to the log file when one is open,
// and to every open Log::Capture, so tests can check exactly what the game
// logged. An alert is an error the player must read (progress that cannot be
// saved): it reaches standard error even while echo is off.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogLine {
    bool error = false;
    bool alert = false;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // An error line that goes to standard error whatever the echo, unless
    // alerts are switched off as well.
    static void Alert(std::string_view text);
    // Echo to standard error (on by default; tests and tools switch it off).
    static void SetEcho(bool on);
    static bool Echo();
    static void SetAlertEcho(bool on);
    // Every line from now on is appended to `file` as well (replacing the
    // file of an earlier call). False with the reason when it cannot be
    // opened; the log then goes on without a file.
    static bool OpenFile(const std::filesystem::path& file, std::string* error = nullptr);
    static void CloseFile();

    // Collects every line logged while it lives. Captures nest.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& Lines() const { return lines_; }
        // Number of lines whose text contains `needle`.
        int Count(std::string_view needle) const;
        bool Contains(std::string_view needle) const { return Count(needle) > 0; }
        // Number of error lines.
        int ErrorCount() const;
        void Clear() { lines_.clear(); }

    private:
        friend class Log;
        void Append(LogLine line);
        std::vector<LogLine> lines_;
    };

private:
    static void Write(bool error, bool alert, std::string_view text);
};

}  // namespace engine
