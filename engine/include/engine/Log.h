#pragma once
// The engine's log: info and error lines. Lines go to standard error when echo
// is on (the default for the executables) and to every open Log::Capture, so
// tests can check exactly what the game logged.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogLine {
    bool error = false;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // Echo to standard error (on by default; tests and tools switch it off).
    static void SetEcho(bool on);
    static bool Echo();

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
    static void Write(bool error, std::string_view text);
};

}  // namespace engine
