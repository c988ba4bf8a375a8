#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace svc {

// How a stand-in hands its answers to the game: each runs on the frame-loop thread at the
// service point of a later frame, never inside the call that caused it. Whatever is still due
// when the owner goes (or calls Cancel) is dropped, so a dead service never calls back.
class Deferred {
public:
    Deferred();
    ~Deferred();
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;

    // At the next frame's service point.
    void Post(std::function<void()> fn);
    // At the first service point at least this many seconds of game (scaled) time later.
    void After(double seconds, std::function<void()> fn);
    // Drops everything due; later posts are delivered as usual.
    void Cancel();
    // Calls still due: posted and not yet delivered, or waiting for their time.
    int Pending() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    void PostAt(int64_t dueUs, std::function<void()> fn);
    static void Deliver(std::weak_ptr<State> weak, uint64_t generation, int64_t dueUs, std::function<void()> fn);
};

}  // namespace svc
