/*
 * Queues tasks with a due time, a frame number and a sequence number, then runs the ripe ones as
 * the clock advances.
 */
#include "platform/sdk/SdkDispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Platform {

void SdkDispatcher::Post(Task task, double delaySeconds) {
    tasks_.push_back({now_ + std::max(0.0, delaySeconds), frame_, nextSequence_++, std::move(task)});
}

void SdkDispatcher::Advance(double unscaledDeltaSeconds) {
    now_ += std::max(0.0, unscaledDeltaSeconds);
    // A task posted in frame 5 still waits at frame 5's Advance, even with zero delay.
    auto waiting = [this](const Entry& e) { return e.frame >= frame_ || e.due > now_; };
    const auto firstDue = std::stable_partition(tasks_.begin(), tasks_.end(), waiting);
    if (firstDue == tasks_.end()) return;
    // Moved out first, since a running task may post and reallocate tasks_.
    std::vector<Entry> due(std::make_move_iterator(firstDue), std::make_move_iterator(tasks_.end()));
    tasks_.erase(firstDue, tasks_.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Tasks may post more; those wait for a later frame.
    for (auto& e : due) e.task();
}

}  // namespace Platform
