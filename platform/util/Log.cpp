/*
 * Sends each message that passes one shared filter to the console, an optional file and any
 * registered sinks. The level helpers all go through Write, which reads a single state object
 * built on first use. LogCapture is a sink tied to an object's lifetime: it collects messages from
 * construction until its destructor removes it.
 */
#include "platform/util/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>

namespace Platform {
namespace {

struct LogState {
    LogLevel filter = LogLevel::Info;
    // Once set, SetFilter no longer has any effect, while a further PinFilter still replaces the
    // level.
    bool filterPinned = false;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    bool consoleEnabled = true;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;

    LogState() {
        console = spdlog::stderr_color_mt("dollrun");
        console->set_pattern("%^[%L]%$ %v");
        // Lets every level through, so the filter in Write alone decides what is shown.
        console->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (level < s.filter) return;
    if (s.consoleEnabled) s.console->log(ToSpd(level), "{}", message);
    if (s.file) s.file->log(ToSpd(level), "{}", message);
    if (s.sinks.empty()) return;
    // One owned string serves all the sinks, and it is built only when there is at least one.
    const std::string text(message);
    // A sink may remove itself (a capture going out of scope in a callback); iterate a copy.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetFilter(LogLevel minimum) {
    if (!State().filterPinned) State().filter = minimum;
}

void Log::PinFilter(LogLevel minimum) {
    State().filter = minimum;
    State().filterPinned = true;
}
LogLevel Log::Filter() { return State().filter; }
void Log::SetConsole(bool enabled) { State().consoleEnabled = enabled; }

void Log::OpenFile(const std::filesystem::path& file) {
    auto& s = State();
    // The old file is closed first, so a failed open leaves no file logging rather than the
    // previous file.
    CloseFile();
    try {
        // The false means append: an existing log keeps its earlier lines.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), false);
        s.file = std::make_shared<spdlog::logger>("dollrun-file", sink);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file->set_level(spdlog::level::trace);
        // Flushes at info and above, so lines do not wait in a buffer that a crash would lose.
        s.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& e) {
        // Reset before Error is called, because Error comes back through Write, which would
        // otherwise use a half-made file logger.
        s.file.reset();
        Error(std::string("Cannot open log file ") + file.string() + ": " + e.what());
    }
}

void Log::CloseFile() {
    auto& s = State();
    if (s.file) s.file->flush();
    s.file.reset();
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    const int id = s.nextSinkId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

// Matches exact lowercase names, so "Info" is refused; `out` keeps its old value when the result
// is false.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    if (text == "info") out = LogLevel::Info;
    else if (text == "warning") out = LogLevel::Warning;
    else if (text == "error") out = LogLevel::Error;
    else return false;
    return true;
}

LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel level, const std::string& text) { messages_.emplace_back(level, text); })) {}

// The sink holds a pointer to this object, so it has to be gone before messages_ is destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    // Counts messages rather than occurrences: one message holding the text twice adds 1.
    for (const auto& [level, message] : messages_)
        if (message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace Platform
