/*
 * Delays callbacks by posting them to the main thread with a due time and the current generation.
 * Posted work holds only a weak reference to the state, so it ends quietly once the owner is gone.
 */
#include "platform/services/Deferred.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace svc {

struct Deferred::State {
    int pending = 0;
    uint64_t generation = 0;  // raised by Cancel: calls of an older generation are dropped
};

// Waits for its time by handing itself to the next frame until then.
void Deferred::Deliver(std::weak_ptr<State> weak, uint64_t generation, int64_t dueUs, std::function<void()> fn) {
    eng::MainThread::Post([weak, generation, dueUs, fn = std::move(fn)]() mutable {
        auto state = weak.lock();
        if (!state || state->generation != generation) return;
        if (eng::Time::timeUs() < dueUs) {
            Deliver(weak, generation, dueUs, std::move(fn));
            return;
        }
        // Counted off before the call, so fn sees Pending without itself and its own Cancel leaves
        // the count at 0.
        --state->pending;
        fn();
    });
}

Deferred::Deferred() : state_(std::make_shared<State>()) {}
Deferred::~Deferred() = default;

void Deferred::Post(std::function<void()> fn) { PostAt(0, std::move(fn)); }

void Deferred::After(double seconds, std::function<void()> fn) {
    // For example, 0.25 s becomes 250000 µs; zero, negative and NaN delays become 0.
    int64_t delayUs = seconds > 0 ? static_cast<int64_t>(std::llround(seconds * 1e6)) : 0;
    PostAt(eng::Time::timeUs() + delayUs, std::move(fn));
}

void Deferred::PostAt(int64_t dueUs, std::function<void()> fn) {
    ++state_->pending;
    Deliver(state_, state_->generation, dueUs, std::move(fn));
}

void Deferred::Cancel() {
    ++state_->generation;
    // Dropped calls return before their decrement, so the count is cleared here.
    state_->pending = 0;
}

int Deferred::Pending() const { return state_->pending; }

}  // namespace svc
