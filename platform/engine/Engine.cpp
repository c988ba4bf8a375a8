/*
 * A thin static front for the shared World: frames, hooks, application events and posted callbacks
 * all act on its state.
 */
#include "platform/engine/Engine.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace eng {

using detail::W;

// Rounds to whole microseconds: 0.0166667 s becomes 16667.
void Engine::Tick(float dtSeconds) { TickUs(static_cast<int64_t>(std::llround(static_cast<double>(dtSeconds) * 1e6))); }
void Engine::TickUs(int64_t dtUs) {
    // A hook or callback that ticks would re-enter the running frame, so the call is logged and
    // dropped.
    if (W().inFrame) {
        Log::Error("Engine::Tick called inside a frame");
        return;
    }
    // A negative step counts as zero, so time can't run backwards.
    W().Frame(dtUs < 0 ? 0 : dtUs);
}
int Engine::AddHook(Phase phase, std::function<void()> fn) {
    int id = W().nextHook++;
    W().hooks.push_back({id, phase, std::move(fn)});
    return id;
}
void Engine::RemoveHook(int id) {
    auto& h = W().hooks;
    // An unknown id removes nothing.
    h.erase(std::remove_if(h.begin(), h.end(), [&](auto& x) { return x.id == id; }), h.end());
}
void Engine::SendApplicationPause(bool paused) {
    W().ForEachBehaviour([&](Behaviour* b) { b->OnApplicationPause(paused); }, false);
}
void Engine::SendApplicationQuit() {
    W().ForEachBehaviour([&](Behaviour* b) { b->OnApplicationQuit(); }, false);
}
void Engine::Reset() { W().Reset(); }
bool Engine::InFrame() { return W().inFrame; }

void MainThread::Post(std::function<void()> fn) { W().mainThread.push_back(std::move(fn)); }
size_t MainThread::Pending() { return W().mainThread.size(); }

}  // namespace eng
