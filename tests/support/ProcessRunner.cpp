/*
 * Forks a program with its stdout and stderr sent to two temporary files, then gathers its exit
 * code, signal and text. Start launches the child, Running polls it without blocking, and Finish
 * reaps it, reads both files and deletes them. They share the stored wait status: once it is set
 * the child is reaped, so its pid must not be waited for or signalled again. Start has to come
 * before the others, and one object follows one child at a time.
 */
#include "tests/support/ProcessRunner.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace DollTest {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("dollrun-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void ProcessRunner::Start(const std::vector<std::string>& args) {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("dollrun-proc-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    outFile_ = base.string() + ".out";
    errFile_ = base.string() + ".err";
    std::vector<std::string> argv{program_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    status_.reset();
    pid_ = fork();
    if (pid_ == 0) {
        // Runs in the child only, so the test program's own environment stays as it was.
        for (const auto& [name, value] : env_) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        const int out = open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        constexpr uid_t kNobody = 65534;
        // The order matters: after setuid the process may no longer change its groups. The output
        // files are opened above, while still root.
        if (unprivileged_ && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        std::vector<char*> cargs;
        for (auto& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        execv(cargs[0], cargs.data());
        // Reached only when execv fails; _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
}

bool ProcessRunner::Running() {
    if (status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = status;
    return false;
}

std::string ProcessRunner::OutSoFar() const { return ReadFile(outFile_); }

ProcessResult ProcessRunner::FinishWithin(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked once more, so a child that ended right at the deadline does not count as timed out.
    const bool timedOut = Running();
    ProcessResult r = Finish(timedOut ? std::optional<int>(SIGKILL) : std::nullopt);
    r.timedOut = timedOut;
    return r;
}

ProcessResult ProcessRunner::Finish(std::optional<int> signalFirst) {
    ProcessResult r;
    if (signalFirst && !status_) kill(pid_, *signalFirst);
    int status = status_.value_or(0);
    if (!status_) waitpid(pid_, &status, 0);
    status_ = status;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.out = ReadFile(outFile_);
    r.err = ReadFile(errFile_);
    std::error_code ec;
    std::filesystem::remove(outFile_, ec);
    std::filesystem::remove(errFile_, ec);
    return r;
}

ProcessResult ProcessRunner::Run(const std::vector<std::string>& args) const {
    // The copy holds the child's state, so this runner stays const and can be run again.
    ProcessRunner copy = *this;
    copy.Start(args);
    return copy.Finish();
}

}  // namespace DollTest
