#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines are the per-shot and per-frame detail: captures record them, stderr shows them
// only when asked (SetDebug), so a normal run's log holds what a player's run should show.
enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log. Every line goes to stderr with its level as a prefix (unless quiet) and
// to every live LogCapture. Safe to call from any thread.
class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Quiet mode stops stderr output only; captures and counters still see every line.
    static void SetQuiet(bool quiet);
    static bool IsQuiet();
    // Whether stderr shows debug lines (off by default).
    static void SetDebug(bool shown);
    // Whether some sink takes debug lines: a caller builds a costly debug line only then.
    static bool DebugWanted();

    // Lines written since start or the last ResetCounts.
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();

    static std::string_view LevelName(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Records every line logged while it is alive. Captures nest: all live ones record.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True when some recorded line contains the given text.
    bool Contains(std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Record(LogLevel level, std::string_view text);

    std::vector<LogLine> recorded;
};

} // namespace engine
