/*
 * Turns a C++20 coroutine into a routine that can be spread over many frames. A co_await on a wait
 * value passes through await_transform into a WaitAwaiter, which records in the shared
 * RoutineState what is awaited and which coroutine to resume. The scheduler polls that record and
 * resumes the leaf once the wait is over. Nested routines share the state of their outermost
 * routine and hand control back through continuation. The state pointer must be set before a body
 * runs, because its first wait writes through it.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Platform {

// Waits a routine can co_await. Scaled waits freeze while the time scale is 0.
struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

class RoutineScheduler;

namespace detail {

// None means there is nothing to poll; the scheduler sets it just before it resumes a routine.
enum class WaitKind : uint8_t { None, ScaledTime, RealTime, NextFrame, EndOfFrame, Until, While };

// What the outermost routine of a chain is waiting for, and which nested frame resumes when it ends.
struct RoutineState {
    // The coroutine that reached the latest wait, possibly several levels below the root. Resuming
    // the root instead would re-enter a parent that is still waiting for its child.
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    // An absolute time on the scaled or real clock, chosen by wait. WaitForSeconds of 0.5 begun at
    // scaled time 2.0 stores 2.5.
    double deadline = 0.0;
    // The frame in which the wait began, or for EndOfFrame the earliest frame whose end may resume
    // it.
    uint64_t frame = 0;
    std::function<bool()> condition;
    bool done = false;
    RoutineScheduler* scheduler = nullptr;
};

}  // namespace detail

// A routine: a coroutine run by the engine over several frames, started with Component::StartCoroutine.
// `co_await OtherRoutine()` runs a nested routine to its end before going on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineState* state = nullptr;
        // The parent to resume when this routine ends; null for an outermost routine.
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Creating a routine runs none of its body. That leaves Start or NestedAwaiter time to set
        // state first.
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto& p = h.promise();
                    // Returning the parent's handle transfers control straight to it, within the
                    // same Resume call and without waiting a frame.
                    if (p.continuation) return p.continuation;
                    if (p.state) p.state->done = true;
                    // Control goes back to whoever resumed the chain. The finished frame stays
                    // suspended here, so its handle remains valid until the owner destroys it.
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            promise_type* promise;
            detail::WaitKind kind;
            double amount;
            std::function<bool()> condition;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForSeconds w) { return {this, detail::WaitKind::ScaledTime, w.seconds, {}}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {this, detail::WaitKind::RealTime, w.seconds, {}};
        }
        WaitAwaiter await_transform(NextFrame) { return {this, detail::WaitKind::NextFrame, 0, {}}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {this, detail::WaitKind::EndOfFrame, 0, {}}; }
        WaitAwaiter await_transform(WaitUntil w) {
            return {this, detail::WaitKind::Until, 0, std::move(w.condition)};
        }
        WaitAwaiter await_transform(WaitWhile w) {
            return {this, detail::WaitKind::While, 0, std::move(w.condition)};
        }

        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            // The frame held so far is destroyed before the new one is taken over, otherwise it
            // would leak.
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    // Gives up ownership: the caller must now destroy the frame, and this object's destructor no
    // longer does.
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// Holds the child inside the parent's coroutine frame while the parent waits. Destroying the
// outermost frame therefore destroys the whole chain below it.
struct Routine::promise_type::NestedAwaiter {
    Routine child;
    // An empty or already finished child lets the parent go straight on, so await_suspend can rely
    // on a valid handle.
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& cp = child.handle_.promise();
        // Passing the state down makes a wait at any depth update the one record that the
        // scheduler polls.
        cp.state = parent.promise().state;
        cp.continuation = parent;
        return child.handle_;
    }
    void await_resume() const noexcept {}
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine child) {
    return {std::move(child)};
}

// Identifies a started routine; stays harmless after the routine ends.
struct RoutineHandle {
    // 0 means no routine; the scheduler numbers its routines from 1.
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace Platform
