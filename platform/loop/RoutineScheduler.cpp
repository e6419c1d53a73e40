/*
 * Owns the started routines and decides on which frame each one goes on. Start runs a routine to
 * its first wait, after which the two passes compare the recorded wait with the clock and call
 * Resume. SetClock has to come before the passes of a frame, since they judge waits by those
 * values. Stopping marks an entry and leaves its removal to Sweep, which does nothing while a
 * routine is being resumed, so positions in the list hold during that time.
 */
#include "platform/loop/RoutineScheduler.h"

#include <algorithm>

namespace Platform {

struct RoutineScheduler::Entry {
    uint64_t id = 0;
    const Object* owner = nullptr;
    Routine::Handle root;
    detail::RoutineState state;
    bool stopped = false;
    // True while the routine's code is on the call stack. Its frame must not be destroyed then,
    // because destroying a coroutine that isn't suspended is undefined behaviour.
    bool running = false;

    bool finished() const { return stopped || state.done; }
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
}

RoutineHandle RoutineScheduler::Start(const Object* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->root = routine.Release();
    // The promise keeps a pointer into the entry. Entries are held by unique_ptr so that this
    // address survives growth of the vector.
    entry->root.promise().state = &entry->state;
    entry->state.scheduler = this;
    entry->state.leaf = entry->root;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{e.id};
    Resume(e);
    // When a routine starts another one, the depth is above 0 and the cleanup is left for later.
    if (resumeDepth_ == 0) Sweep();
    return handle;
}

void RoutineScheduler::Resume(Entry& e) {
    // The running check keeps a routine from being re-entered through calls it makes itself.
    if (e.finished() || e.running) return;
    e.running = true;
    ++resumeDepth_;
    e.state.wait = detail::WaitKind::None;
    e.state.leaf.resume();
    --resumeDepth_;
    e.running = false;
    // Stopped while it ran (it deactivated its own object, say): its frame can go now that it is suspended.
    if (e.stopped && e.root) {
        e.root.destroy();
        e.root = {};
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e->id != handle.id) continue;
        e->stopped = true;
        // A routine that stops itself is still executing here, so Resume destroys its frame once
        // it has suspended.
        if (!e->running && e->root) {
            e->root.destroy();
            e->root = {};
        }
        return;
    }
}

void RoutineScheduler::StopAll(const Object* owner) {
    for (auto& e : entries_) {
        if (e->owner != owner || e->stopped) continue;
        Stop({e->id});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // An entry that has finished but not been swept yet counts as not running, as does an unknown
    // id.
    for (const auto& e : entries_)
        if (e->id == handle.id) return !e->finished();
    return false;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished(); }));
}

void RoutineScheduler::SetClock(double scaledTime, double realTime, uint64_t frame) {
    scaledTime_ = scaledTime;
    realTime_ = realTime;
    frame_ = frame;
}

void RoutineScheduler::ResumeFrameWaits() {
    using detail::WaitKind;
    // Routines started during this pass run their first part inside Start; they wait at least a frame.
    const size_t count = entries_.size();
    // Indexes are used because a resumed routine may call Start and reallocate the vector, which
    // would invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.finished() || e.running) continue;
        const auto& s = e.state;
        // A wait made in frame 10 is first looked at in frame 11, so even WaitForSeconds of 0
        // takes one frame, and conditions aren't evaluated before then.
        if (frame_ <= s.frame) continue;
        bool ready = false;
        switch (s.wait) {
            case WaitKind::ScaledTime: ready = scaledTime_ >= s.deadline; break;
            case WaitKind::RealTime: ready = realTime_ >= s.deadline; break;
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Until: ready = s.condition(); break;
            case WaitKind::While: ready = !s.condition(); break;
            case WaitKind::EndOfFrame:
            case WaitKind::None: break;
        }
        if (ready) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    inEndOfFrame_ = true;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.finished() || e.running) continue;
        // A wait made during Update of frame 10 ends with frame 10; one made inside this pass has
        // stored 11 and is held until then.
        if (e.state.wait == detail::WaitKind::EndOfFrame && frame_ >= e.state.frame) Resume(e);
    }
    inEndOfFrame_ = false;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (resumeDepth_ != 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (!e->finished() || e->running) return false;
        // A routine that ran to its end still has a frame, suspended at its final point, which is
        // freed here. Stop and Resume clear root when they destroy a frame, which prevents a
        // second destroy.
        if (e->root) e->root.destroy();
        return true;
    });
}

}  // namespace Platform
