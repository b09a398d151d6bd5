/*
 * Passes each message to stderr and to the registered sinks, using one process-wide state behind a
 * mutex. The level functions all go through emit, which takes a copy of the sinks under the lock
 * and calls them after releasing it. LogCapture is a sink tied to an object's lifetime that
 * records entries for later queries.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, log::Sink>> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    int debugBreaks = 0;
};

LogState& state() {
    // Built on first use, so logging also works from constructors of static objects in other
    // files.
    static LogState s;
    return s;
}

void emit(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    std::vector<log::Sink> sinks;
    bool toStderr = false;
    {
        // The lock covers only the copying. The mutex is not recursive, so a sink that logs or
        // adds another sink would deadlock if it were called with the lock held.
        std::lock_guard lock(state().mutex);
        for (auto& [id, sink] : state().sinks) {
            sinks.push_back(sink);
        }
        toStderr = state().stderrEnabled;
    }
    if (toStderr) {
        std::fprintf(stderr, "[%s] %s\n", log::levelName(level), entry.text.c_str());
    }
    for (auto& sink : sinks) {
        sink(entry);
    }
}

} // namespace

namespace log {

void info(std::string_view text) {
    emit(LogLevel::Info, text);
}
void warning(std::string_view text) {
    emit(LogLevel::Warning, text);
}
void error(std::string_view text) {
    emit(LogLevel::Error, text);
}

void debugBreak() {
    std::lock_guard lock(state().mutex);
    ++state().debugBreaks;
}

int debugBreakRequests() {
    std::lock_guard lock(state().mutex);
    return state().debugBreaks;
}

int addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    // Ids count up from 1 and are not reused, so a late removeSink cannot hit a newer sink; an
    // unknown id removes nothing.
    int id = state().nextId++;
    state().sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [id](const auto& s) { return s.first == id; });
}

void setStderrEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().stderrEnabled = enabled;
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

// Must be called from within a catch block: the bare throw raises the current exception again to
// find its type, and with none in flight it ends the program.
std::string caughtMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "a thrown value that is no std::exception";
    }
}

} // namespace log

// The sink keeps this object's address, so it is valid only until the destructor takes it out
// again.
LogCapture::LogCapture()
    : sink_(log::addSink([this](const LogEntry& e) { entries_.push_back(e); })) {}

LogCapture::~LogCapture() {
    log::removeSink(sink_);
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

// An empty part matches any entry of that level, whereas contains compares the whole text.
bool LogCapture::containsSubstring(LogLevel level, std::string_view part) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(part) != std::string::npos;
    });
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

} // namespace engine
