/*
 * Switches a behaviour on and off and starts or stops its coroutines, working through the shared
 * World that holds the task list.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"

namespace eng {

using detail::W;

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    auto& w = W();
    // Before Awake, or once destruction is pending, only the flag changes.
    if (!awoken_ || destroyPending_) return;
    if (value) {
        if (detail::World::ActiveInHierarchy(gameObject())) w.Activate(this);
    } else {
        w.Deactivate(this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && enableCalled_; }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    auto& w = W();
    // Release hands over the coroutine handle, so each path below must destroy it or give it to a
    // task.
    auto h = routine.Release();
    if (!h) return {};
    if (!IsAlive() || !detail::World::ActiveInHierarchy(gameObject())) {
        Log::Error("Coroutine couldn't be started because the object " + name() + " is inactive");
        h.destroy();
        return {};
    }
    auto t = std::make_unique<detail::Task>();
    t->id = w.nextTaskId++;
    t->host = this;
    t->hostLife = life_;
    t->root = h;
    t->current = h;
    h.promise().task = t.get();
    // Pointer and id are read before the move leaves t null.
    detail::Task* raw = t.get();
    uint64_t id = t->id;
    w.tasks.push_back(std::move(t));
    w.Resume(raw);
    w.Sweep();
    return Coroutine(id);
}

void Behaviour::StopCoroutine(const Coroutine& c) {
    // Tasks are only marked, so the list keeps its shape during the walk.
    for (auto& t : W().tasks)
        if (t->id == c.id_) t->stopped = true;
}

void Behaviour::StopAllCoroutines() { W().StopTasksOf(this); }

}  // namespace eng
