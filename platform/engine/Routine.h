/*
 * Lets game code be written as coroutines that suspend with co_await and go on in later frames.
 * Awaiting a wait object stores its WaitState on the routine's Task, and the world's passes resume
 * the task once that state is due. Awaiting another Routine starts it immediately under the same
 * Task and returns to the caller when it ends. AsyncOperation is the bridge to work finished
 * elsewhere: its driver calls Complete, and routines waiting on it find it done on a later pass.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"

namespace eng {

// Progress of something that completes on a later frame (scene loads, downloads).
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // Reads 1 once the operation is done, even when it failed, so check failed() as well.
    float progress() const { return done_ ? 1.0f : progress_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    bool allowSceneActivation = true;
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // For the code that drives the operation.
    void SetProgress(float p) { progress_ = p; }
    void Complete(bool failed = false, std::string error = "");

private:
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};
using AsyncOp = std::shared_ptr<AsyncOperation>;

namespace detail {
// Running means that no wait is recorded, and such a task is not resumed by a pass. Until serves
// both WaitUntil and WaitWhile.
enum class WaitKind { Running, NextFrame, Seconds, Realtime, EndOfFrame, Until, Async };
struct WaitState {
    WaitKind kind = WaitKind::Running;
    // An absolute time in microseconds, on the scaled clock for Seconds and the unscaled one for
    // Realtime.
    int64_t targetUs = 0;
    // SetWait stamps this and duringEndOfFrame at the moment of suspension; the Make functions
    // leave them at their defaults.
    uint64_t frame = 0;
    bool duringEndOfFrame = false;
    std::function<bool()> pred;
    AsyncOp op;
};
struct Task;
struct RoutinePromiseBase {
    // A nested routine gets this from its parent when awaited. While it is null, SetWait records
    // nothing and no pass can resume the coroutine.
    Task* task = nullptr;
    // The awaiting parent, to be resumed at the end; empty when no routine awaits this one.
    std::coroutine_handle<> continuation;
    std::string name;
};
void SetWait(Task* task, std::coroutine_handle<> h, WaitState w);
std::coroutine_handle<> FinishRoutine(Task* task, std::coroutine_handle<> continuation);
void RoutineFailed(Task* task, const char* what);
}  // namespace detail

// A routine: a coroutine that waits with co_await and goes on in later frames.
class Routine {
public:
    struct promise_type : detail::RoutinePromiseBase {
        promise_type() {}
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not start on creation, which leaves time to fill in task and continuation
        // first.
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            // Staying suspended at the end keeps the finished frame in existence, so its owner can
            // destroy it exactly once.
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                return detail::FinishRoutine(p.task, p.continuation);
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    // A routine that was never awaited or released is destroyed here without its body having run.
    ~Routine() {
        if (h_) h_.destroy();
    }
    // Passes ownership out: the caller must now destroy the handle.
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it nested: the caller goes on when it ends.
    struct Awaiter {
        Handle child;
        // An empty Routine counts as finished, so the caller goes on without suspending.
        bool await_ready() const noexcept { return !child; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            auto& pp = parent.promise();
            child.promise().task = pp.task;
            child.promise().continuation = parent;
            // Returning the handle transfers control straight to the child, which runs in the same
            // frame up to its first wait.
            return child;
        }
        void await_resume() noexcept {}
        // The awaiter lives in the parent's frame, so the child goes away when the co_await is
        // over, or together with a parent that is destroyed early.
        ~Awaiter() {
            if (child) child.destroy();
        }
    };
    // Works on rvalues only, since the frame's ownership moves into the awaiter; a named routine
    // needs std::move.
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle h_;
};

// Handle of a started routine.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    bool valid() const { return id_ != 0; }
    uint64_t id() const { return id_; }

private:
    explicit Coroutine(uint64_t id) : id_(id) {}
    // Only the id is kept, not a pointer, so the handle may outlast its task; IsRunning then finds
    // no match and answers false. 0 means no routine.
    uint64_t id_ = 0;
    friend class Behaviour;
    friend struct detail::World;
};

namespace detail {
template <class Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        // State() is called at suspension, so a time wait counts from the co_await and not from
        // when the wait object was made.
        SetWait(h.promise().task, h, static_cast<Derived*>(this)->State());
    }
    void await_resume() const noexcept {}
};
WaitState MakeSecondsWait(float seconds, bool realtime);
WaitState MakeFrameWait(WaitKind kind);
}  // namespace detail

// Resumes on the first frame at or past the given scaled time; frozen while the time scale is 0.
struct WaitForSeconds : detail::WaitAwaiter<WaitForSeconds> {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    detail::WaitState State() const { return detail::MakeSecondsWait(seconds, false); }
};
// Measured on the unscaled clock, so it does not depend on scaled time advancing.
struct WaitForSecondsRealtime : detail::WaitAwaiter<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    detail::WaitState State() const { return detail::MakeSecondsWait(seconds, true); }
};
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    detail::WaitState State() const { return detail::MakeFrameWait(detail::WaitKind::NextFrame); }
};
// Gives the same wait as NextFrame; there is no separate fixed step behind it.
struct WaitForFixedUpdate : detail::WaitAwaiter<WaitForFixedUpdate> {
    detail::WaitState State() const { return detail::MakeFrameWait(detail::WaitKind::NextFrame); }
};
struct EndOfFrame : detail::WaitAwaiter<EndOfFrame> {
    detail::WaitState State() const { return detail::MakeFrameWait(detail::WaitKind::EndOfFrame); }
};
// The predicate is first tested in the next frame, even if it is true already. An empty predicate,
// or one that throws, counts as met.
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    detail::WaitState State() const {
        auto w = detail::MakeFrameWait(detail::WaitKind::Until);
        w.pred = pred;
        return w;
    }
};
struct WaitWhile : detail::WaitAwaiter<WaitWhile> {
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    detail::WaitState State() const {
        auto w = detail::MakeFrameWait(detail::WaitKind::Until);
        // The lambda keeps its own copy, so it does not depend on this wait object staying alive.
        auto p = pred;
        w.pred = [p] { return !p(); };
        return w;
    }
};
// Resumes on failure too, so look at failed() afterwards. A null operation counts as done.
struct WaitFor : detail::WaitAwaiter<WaitFor> {
    explicit WaitFor(AsyncOp o) : op(std::move(o)) {}
    AsyncOp op;
    detail::WaitState State() const {
        auto w = detail::MakeFrameWait(detail::WaitKind::Async);
        w.op = op;
        return w;
    }
};
// Awaiting an operation pointer directly waits for it.
inline WaitFor operator co_await(const AsyncOp& op) { return WaitFor(op); }

}  // namespace eng
