#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The process-wide log. Texts are passed through exactly as given (rich-text markup included).
// Sinks receive every entry; the default sink writes to stderr and can be silenced by tests.
namespace log {

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

// A request to stop in a debugger. Only a development build honours it; play carries on.
void debugBreak();

using Sink = std::function<void(const LogEntry&)>;
int addSink(Sink sink);
void removeSink(int id);
void setStderrEnabled(bool enabled);
int debugBreakRequests();

const char* levelName(LogLevel level);

// What the exception being handled says; inside a catch block only. Code may throw values that
// are no std::exception: those get a note of their own.
std::string caughtMessage();

} // namespace log

// Collects every entry logged while it lives; tests read what was said.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(LogLevel level, std::string_view text) const;
    bool containsSubstring(LogLevel level, std::string_view part) const;
    int count(LogLevel level) const;
    void clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sink_;
};

} // namespace engine
