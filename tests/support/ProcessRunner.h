#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DollTest {

struct ProcessResult {
    int exitCode = -1;    // -1 when killed by a signal
    int signal = 0;
    bool timedOut = false;  // FinishWithin had to kill it
    std::string out;
    std::string err;
};

// Runs the real game binary (or any program) as a child process, with environment overrides
// (an empty value removes the variable).
//
// The software rasteriser draws on the child's own thread: under the leak checker, its worker threads still
// winding down at exit crash the checker's tracer (seen on two cores, for pictures taken soon after start).
class ProcessRunner {
public:
    explicit ProcessRunner(std::filesystem::path program = DOLLRUN_BINARY) : program_(std::move(program)) {
        env_["LP_NUM_THREADS"] = "0";
    }

    ProcessRunner& Env(const std::string& name, const std::string& value) {
        env_[name] = value;
        return *this;
    }

    // Run as an ordinary user (nobody) when the tests run as root, so that file permissions hold for the child
    // as they would for a player: root writes into a read-only folder as if it were not.
    ProcessRunner& Unprivileged() {
        unprivileged_ = true;
        return *this;
    }

    ProcessResult Run(const std::vector<std::string>& args) const;

    // Starts the child; Finish waits for it (after an optional signal).
    void Start(const std::vector<std::string>& args);
    int pid() const { return pid_; }
    ProcessResult Finish(std::optional<int> signalFirst = std::nullopt);
    // Waits at most `limit` for the child to end by itself, then kills it (SIGKILL) and says so in timedOut.
    ProcessResult FinishWithin(std::chrono::milliseconds limit);
    // Whether the started child has not ended yet (an ended child is reaped here; Finish still reports it).
    bool Running();
    // What the running child has written to stdout so far.
    std::string OutSoFar() const;

private:
    std::filesystem::path program_;
    std::map<std::string, std::string> env_;
    bool unprivileged_ = false;
    int pid_ = -1;
    std::optional<int> status_;  // the wait status, once reaped
    std::filesystem::path outFile_, errFile_;
};

// A fresh empty directory under the test temp folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& file);

}  // namespace DollTest
