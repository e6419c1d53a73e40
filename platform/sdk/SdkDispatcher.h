#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace Platform {

// Where the outside SDKs' completions come back to the game: on the main thread, never inside the call that
// asked for them but on a later frame, once a delay in real (unscaled) time has passed, so a paused game
// still receives them. Tasks due together run in the order they were posted.
class SdkDispatcher {
public:
    using Task = std::function<void()>;

    void Post(Task task, double delaySeconds = 0.0);
    // Real seconds counted by Advance; what delays are measured against.
    double Now() const { return now_; }
    std::size_t Pending() const { return tasks_.size(); }

    // Starts a new frame: tasks posted before this call may run at the next Advance.
    void BeginFrame() { ++frame_; }
    // Moves the clock on by the frame's unscaled time and runs the tasks that are due.
    void Advance(double unscaledDeltaSeconds);

private:
    struct Entry {
        double due;
        std::uint64_t frame;
        std::uint64_t sequence;
        Task task;
    };
    std::vector<Entry> tasks_;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace Platform
