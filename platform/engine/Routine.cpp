// Routines: the waits they suspend on, and the world's pass that resumes them when due.
#include "platform/engine/Routine.h"

#include <cmath>
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace eng {
namespace detail {

// Only marks the tasks. Sweep destroys them later, so a routine may stop its own host's tasks
// while it is running.
void World::StopTasksOf(Behaviour* b) {
    for (auto& t : tasks)
        if (t->host == b) t->stopped = true;
}

bool World::Due(const Task& t, bool endOfFramePass) {
    const WaitState& w = t.wait;
    switch (w.kind) {
        case WaitKind::Running: return false;
        // A wait begun earlier in frame 7 is due at the end of frame 7; one begun during that
        // end-of-frame pass has to wait until frame 8.
        case WaitKind::EndOfFrame: return endOfFramePass && (w.frame < frame || !w.duringEndOfFrame);
        default: break;
    }
    // The other waits end only in the ordinary pass and at least one frame later, so even a wait
    // of zero seconds begun in frame 7 resumes in frame 8.
    if (endOfFramePass || w.frame >= frame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return timeUs >= w.targetUs;
        case WaitKind::Realtime: return unscaledUs >= w.targetUs;
        case WaitKind::Until: {
            try {
                return !w.pred || w.pred();
            } catch (...) { return true; }
        }
        case WaitKind::Async: return !w.op || w.op->isDone();
        default: return false;
    }
}

void World::Resume(Task* t) {
    // Cleared before resuming, because the routine records its next wait during resume() and
    // clearing afterwards would wipe it.
    t->wait = WaitState{};
    t->running = true;
    ++resumeDepth;
    t->current.resume();
    --resumeDepth;
    t->running = false;
}

void World::RunRoutines(bool endOfFramePass) {
    // The count is fixed up front, so tasks appended during the pass are left for the next one.
    size_t n = tasks.size();
    for (size_t i = 0; i < n && i < tasks.size(); ++i) {
        Task* t = tasks[i].get();
        if (t->done || t->stopped || t->running) continue;
        if (!t->hostLife || !t->hostLife->alive) {
            t->stopped = true;
            continue;
        }
        if (Due(*t, endOfFramePass)) Resume(t);
    }
    Sweep();
}

void World::Sweep() {
    // With a routine still on the stack, erasing would shift the indices of the outer RunRoutines
    // loop.
    if (resumeDepth > 0) return;
    for (size_t i = 0; i < tasks.size();) {
        Task* t = tasks[i].get();
        if ((t->done || t->stopped) && !t->running) {
            // Copied out first, since erasing frees the Task that holds the handle.
            auto h = t->root;
            tasks.erase(tasks.begin() + static_cast<long>(i));
            if (h) h.destroy();
        } else {
            ++i;
        }
    }
}

void SetWait(Task* task, std::coroutine_handle<> h, WaitState w) {
    w.frame = W().frame;
    w.duringEndOfFrame = W().inEndOfFrame;
    if (!task) return;
    // This is the innermost suspended coroutine, so Resume enters a nested routine directly and
    // not through its callers.
    task->current = h;
    task->wait = std::move(w);
}

std::coroutine_handle<> FinishRoutine(Task* task, std::coroutine_handle<> continuation) {
    // A nested routine hands control back to its parent. After RoutineFailed the task is already
    // done, so the parent is not resumed: an error in a nested routine ends the whole chain.
    if (task && !task->done && continuation) {
        task->current = continuation;
        return continuation;
    }
    if (task) task->done = true;
    return std::noop_coroutine();
}

void RoutineFailed(Task* task, const char* what) {
    Log::Error(std::string("Routine ended by an error: ") + what);
    if (task) task->done = true;
}

WaitState MakeSecondsWait(float seconds, bool realtime) {
    WaitState w;
    w.kind = realtime ? WaitKind::Realtime : WaitKind::Seconds;
    // With timeUs at 1000000, a wait of 0.25 s adds 250000 and gives a target of 1250000.
    int64_t d = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
    w.targetUs = (realtime ? W().unscaledUs : W().timeUs) + d;
    return w;
}

WaitState MakeFrameWait(WaitKind kind) {
    WaitState w;
    w.kind = kind;
    return w;
}

}  // namespace detail

using detail::W;

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) { detail::RoutineFailed(task, e.what()); } catch (...) {
        detail::RoutineFailed(task, "unknown error");
    }
}

bool Coroutine::IsRunning() const {
    for (auto& t : W().tasks)
        if (t->id == id_) return !t->done && !t->stopped;
    return false;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) {
        fn(*this);
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete(bool failed, std::string error) {
    if (done_) return;
    done_ = true;
    failed_ = failed;
    error_ = std::move(error);
    progress_ = 1;
    // The list is moved out and done_ is already set, so a callback that calls OnCompleted runs
    // its function at once and leaves the list being walked alone.
    auto fns = std::move(completed_);
    for (auto& f : fns) f(*this);
}

}  // namespace eng
