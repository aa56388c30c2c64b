/*
 * Sends each log line to the live captures and to stderr, and counts errors and warnings on the
 * way. All of it works on one shared state behind one mutex, which the captures also use to guard
 * their recorded lines. Debug text is the exception: an atomic flag, refreshed whenever a setting
 * or the set of captures changes, lets unwanted lines return before the lock is taken.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// One lock guards the captures, the counters and the stderr write, so lines from worker
// threads never interleave and a capture never records half a line.
struct LogState {
    std::mutex mutex;
    // Silences stderr only; counting and capturing go on.
    bool quiet = false;
    bool debugShown = false;
    // Mirrors of the settings and the live captures, read without the lock on the hot path.
    std::atomic<bool> debugWanted{false};
    int errorCount = 0;
    int warningCount = 0;
    // Not owned: a capture adds itself in its constructor and removes itself in its destructor.
    std::vector<LogCapture*> captures;
};

LogState& State() {
    // Built on first use, so logging also works from initialisers that run before main.
    static LogState state;
    return state;
}

// Called with the log's lock held.
void UpdateDebugWanted(LogState& state) {
    // A live capture wants debug lines even when the log is quiet; without one they must be both
    // shown and not quiet. Relaxed order is enough because the flag publishes no other data, and
    // Write checks the settings again under the lock.
    state.debugWanted.store(!state.captures.empty() || (state.debugShown && !state.quiet), std::memory_order_relaxed);
}

} // namespace

void Log::Debug(std::string_view text) {
    if (DebugWanted()) {
        Write(LogLevel::Debug, text);
    }
}
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Held to the end of the call. The mutex is not recursive, so nothing called from here, Record
    // included, may log or query the log.
    const std::lock_guard lock(state.mutex);
    if (level == LogLevel::Error) {
        ++state.errorCount;
    } else if (level == LogLevel::Warning) {
        ++state.warningCount;
    }
    for (LogCapture* capture : state.captures) {
        capture->Record(level, text);
    }
    // A debug line may have come this far only for a capture, so debugShown is tested again before
    // printing.
    if (!state.quiet && (level != LogLevel::Debug || state.debugShown)) {
        const std::string_view name = LevelName(level);
        // A string_view need not end in a null character, so the lengths are passed explicitly.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(text.size()), text.data());
    }
}

void Log::SetQuiet(bool quiet) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.quiet = quiet;
    UpdateDebugWanted(state);
}

void Log::SetDebug(bool shown) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.debugShown = shown;
    UpdateDebugWanted(state);
}

bool Log::DebugWanted() { return State().debugWanted.load(std::memory_order_relaxed); }

bool Log::IsQuiet() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.quiet;
}

int Log::ErrorCount() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.errorCount;
}

int Log::WarningCount() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.warningCount;
}

void Log::ResetCounts() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.errorCount = 0;
    state.warningCount = 0;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

LogCapture::LogCapture() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
    UpdateDebugWanted(state);
}

LogCapture::~LogCapture() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    // Once this is done under the lock, no Write can reach the capture, and its members are
    // destroyed only afterwards.
    std::erase(state.captures, this);
    UpdateDebugWanted(state);
}

std::vector<LogLine> LogCapture::lines() const {
    // Record runs under this same mutex, so the copy is complete before another thread can append,
    // and the caller may keep it without locking.
    const std::lock_guard lock(State().mutex);
    return recorded;
}

bool LogCapture::Contains(std::string_view text) const {
    const std::lock_guard lock(State().mutex);
    return std::any_of(recorded.begin(), recorded.end(),
                       [text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    const std::lock_guard lock(State().mutex);
    return static_cast<std::size_t>(std::count_if(
        recorded.begin(), recorded.end(), [level](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    const std::lock_guard lock(State().mutex);
    recorded.clear();
}

// Called with the log's lock held.
void LogCapture::Record(LogLevel level, std::string_view text) {
    recorded.push_back(LogLine{level, std::string(text)});
}

} // namespace engine
