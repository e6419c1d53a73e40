#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine's log: three levels, one filter, console and an optional file. Text is written as given,
// colour mark-up such as "<color=cyan>" included.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Messages below the filter are dropped everywhere ("errors only" is SetFilter(LogLevel::Error)).
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();
    // Sets the filter and keeps it: later SetFilter calls are ignored (a level chosen on the command line).
    static void PinFilter(LogLevel minimum);

    static void SetConsole(bool enabled);
    static void OpenFile(const std::filesystem::path& file);
    static void CloseFile();

    // Extra receivers of every message that passes the filter; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Parses "info", "warning" or "error"; false on anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);

// Records the messages logged during its lifetime, for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<LogLevel, std::string>>& Messages() const { return messages_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { messages_.clear(); }

private:
    int id_;
    std::vector<std::pair<LogLevel, std::string>> messages_;
};

}  // namespace Platform
