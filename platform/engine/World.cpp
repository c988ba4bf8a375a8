// The world's own work: the lifecycle of behaviours, destruction, the frame and the reset.
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace eng {
namespace detail {

World::World() {
    dontDestroy.name = "DontDestroyOnLoad";
    // Handle -1 stays apart from the handles TargetScene gives out, which count up from 1.
    dontDestroy.handle = -1;
    dontDestroy.isLoaded = true;
}

Scene* World::TargetScene() {
    if (building) return building;
    if (!active) {
        auto s = std::make_unique<Scene>();
        s->name = "Untitled";
        s->handle = nextHandle++;
        s->isLoaded = true;
        active = s.get();
        scenes.push_back(std::move(s));
    }
    return active;
}

// ---- lifecycle ----
void World::SetScene(GameObject* g, Scene* s) {
    g->scene_ = s;
    // Objects each hold their own scene pointer, so the whole subtree has to be updated.
    for (auto* c : g->transform_->children_) SetScene(c->go_, s);
}

bool World::ActiveInHierarchy(const GameObject* g) {
    for (; g; g = g->transform_->parent_ ? g->transform_->parent_->go_ : nullptr)
        if (!g->activeSelf_) return false;
    return true;
}

// An exception from a callback is logged and stops here, so one failing behaviour does not end the
// pass over the others.
void World::CallSafely(Behaviour* b, void (Behaviour::*fn)(), const char* what) {
    try {
        (b->*fn)();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + b->name() + " threw: " + e.what());
    } catch (...) { Log::Error(std::string(what) + " of " + b->name() + " threw"); }
}

// Awake runs once, even when the component itself is disabled. Both flags are set before their
// callbacks, so a nested activation does not run them twice. Awake may destroy the behaviour or
// deactivate its object, so everything is checked again before OnEnable.
void World::Activate(Behaviour* b) {
    Ref<Behaviour> keep(b);
    if (!b->awoken_) {
        b->awoken_ = true;
        CallSafely(b, &Behaviour::Awake, "Awake");
    }
    if (keep && b->enabled_ && !b->enableCalled_ && ActiveInHierarchy(b->go_)) {
        b->enableCalled_ = true;
        CallSafely(b, &Behaviour::OnEnable, "OnEnable");
    }
}

// OnDisable runs only to match an earlier OnEnable. The flag is cleared first, so a nested call
// finds nothing left to do.
void World::Deactivate(Behaviour* b) {
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        CallSafely(b, &Behaviour::OnDisable, "OnDisable");
    }
}

// Applies a changed active state to the object's own components, then to its children. Both lists
// are copied into Refs first, because the callbacks may add, remove or destroy entries. A child
// whose own activeSelf_ is false is skipped with its subtree: it was inactive before and remains
// so.
void World::ApplyActivation(GameObject* g, bool nowActive) {
    if (!g->IsAlive()) return;
    std::vector<Ref<Component>> comps;
    for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& rc : comps) {
        auto* b = dynamic_cast<Behaviour*>(rc.Get());
        if (!b) continue;
        if (nowActive) {
            Activate(b);
        } else {
            StopTasksOf(b);
            Deactivate(b);
        }
    }
    std::vector<Ref<GameObject>> kids;
    for (auto* t : g->transform_->children_) kids.emplace_back(t->go_);
    for (auto& k : kids)
        if (k && k->activeSelf_) ApplyActivation(k.Get(), nowActive);
}

void World::OnComponentAdded(Component* c) {
    // Registered at once even during construction, so the list keeps creation order whatever the
    // order of activation.
    if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.push_back(b);
    if (constructing > 0) {
        constructed.emplace_back(c);
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c))
        if (ActiveInHierarchy(c->go_)) Activate(b);
}

void World::EndConstruction() {
    // Constructions can nest; only the outermost end activates what was gathered.
    if (--constructing > 0) return;
    // The list is moved out before the callbacks run, since an Awake may construct more objects
    // and fill constructed again.
    auto list = std::move(constructed);
    constructed.clear();
    for (auto& rc : list) {
        auto* b = dynamic_cast<Behaviour*>(rc.Get());
        if (b && !b->destroyPending_ && ActiveInHierarchy(b->go_)) Activate(b);
    }
}

// ---- destruction ----
void World::Unregister(Behaviour* b) {
    // The entry is nulled rather than erased because ForEachBehaviour may be walking the list by
    // index; FlushDestroyQueue removes the nulls later.
    for (auto& e : behaviours)
        if (e == b) e = nullptr;
}

// Order matters: routines stop first, then OnDisable, then OnDestroy, which runs only if Awake
// did. The life flag drops last, so the component still counts as alive during its own callbacks,
// and a second kill returns at once.
void World::KillComponent(Component* c, bool wasActive) {
    if (!c->life_->alive) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopTasksOf(b);
        if (wasActive) Deactivate(b);
        if (b->awoken_) CallSafely(b, &Behaviour::OnDestroy, "OnDestroy");
        Unregister(b);
    }
    c->life_->alive = false;
}

// wasActive is the state read before destruction began. It is combined with each object's own flag
// on the way down, so components below an inactive object get no OnDisable.
void World::DestroyTree(GameObject* g, bool wasActive) {
    bool active = wasActive && g->activeSelf_;
    // Children first, so a parent's OnDestroy still sees nothing of a half-gone child.
    const std::vector<Transform*> kids = g->transform_->children_.Snapshot();
    for (auto* t : kids) DestroyTree(t->go_, active);
    std::vector<Component*> comps;
    for (auto& c : g->components_) comps.push_back(c.get());
    for (auto* c : comps) KillComponent(c, active);
    g->life_->alive = false;
}

void World::DestroyNow(Object* obj) {
    if (!obj || !obj->life_->alive) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        // Read while the parent link is intact; the object is detached further down.
        bool wasActive = ActiveInHierarchy(g);
        MarkPending(g);
        DestroyTree(g, wasActive);
        // Detach and park the memory until the end of the frame: ownership passes from the parent's
        // list (or the scene's) to the graveyard.
        std::unique_ptr<GameObject> owned;
        if (auto* p = g->transform_->parent_) {
            owned = p->children_.Take(g);
            g->transform_->parent_ = nullptr;
        } else if (g->scene_) {
            owned = g->scene_->roots.Take(g);
        }
        if (owned)
            graveyard.push_back(std::move(owned));
        else
            graveyard.emplace_back(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // An object's hierarchy code uses its transform without a null check, so the transform
        // cannot go alone.
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Can't destroy the transform of " + c->name() + "; destroy the object instead");
            return;
        }
        c->destroyPending_ = true;
        KillComponent(c, ActiveInHierarchy(c->go_));
        auto& v = c->go_->components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) {
                // The component leaves its object now, but its memory stays until the flush, so
                // pointers held by code still running do not dangle yet.
                deadComponents.push_back(std::move(*it));
                v.erase(it);
                break;
            }
    }
}

// Marks the whole subtree, so ForEachBehaviour skips its behaviours from the request on, even
// though they stay alive until the queue is flushed.
void World::MarkPending(GameObject* g) {
    g->destroyPending_ = true;
    for (auto& c : g->components_) c->destroyPending_ = true;
    for (auto* t : g->transform_->children_) MarkPending(t->go_);
}

void World::FlushDestroyQueue() {
    // OnDestroy may queue more objects, so this repeats until the queue stays empty. Each batch is
    // moved out first, so new entries do not disturb the loop over it.
    while (!destroyQueue.empty()) {
        auto q = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto* o : q) {
            // The object may already be gone with its parent.
            if (IsQueuedAlive(o)) DestroyNow(o);
        }
    }
    graveyard.clear();
    deadComponents.clear();
    // Entries shift here, so this must not run inside a ForEachBehaviour pass.
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
}

// Looks the object up by address and asks its weak life record, without touching the object, whose
// memory may already be freed.
bool World::IsQueuedAlive(Object* o) {
    auto it = liveQueued.find(o);
    if (it == liveQueued.end()) return false;
    auto life = it->second.lock();
    return life && life->alive;
}

void World::QueueDestroy(Object* o) {
    if (!o || !o->life_->alive) return;
    if (auto* g = dynamic_cast<GameObject*>(o))
        MarkPending(g);
    else
        o->destroyPending_ = true;
    liveQueued[o] = o->life_;
    // The same object may be queued twice; once the first entry has destroyed it, the second fails
    // the life check.
    destroyQueue.push_back(o);
}

// ---- the frame ----
void World::RunHooks(Phase p) {
    // The functions are copied, so a hook may add or remove hooks while running. Such changes
    // count from the next call; a hook removed midway still runs this time.
    std::vector<std::function<void()>> fns;
    for (auto& h : hooks)
        if (h.phase == p) fns.push_back(h.fn);
    for (auto& f : fns) f();
}

void World::RunServiceCallbacks() {
    // Only callbacks waiting at the start are run; one posted by another callback waits for the
    // next frame, so the loop cannot go on forever. The check for empty covers a callback that
    // clears the queue.
    size_t n = mainThread.size();
    for (size_t i = 0; i < n && !mainThread.empty(); ++i) {
        auto fn = std::move(mainThread.front());
        mainThread.pop_front();
        try {
            fn();
        } catch (const std::exception& e) { Log::Error(std::string("Service callback threw: ") + e.what()); }
    }
}

void World::Frame(int64_t dtUs) {
    inFrame = true;
    // 1. Time.
    ++frame;
    unscaledDeltaUs = dtUs;
    unscaledUs += dtUs;
    // Rounded to whole microseconds: 16667 at scale 0.5 is 8333.5 and becomes 8334.
    deltaUs = static_cast<int64_t>(std::llround(static_cast<double>(dtUs) * timeScale));
    timeUs += deltaUs;

    // 2. Fixed steps.
    inFixed = true;
    // Catches up in whole steps and leaves the rest for later. From fixedUs 0 with timeUs 50000 it
    // runs at 20000 and 40000, and the last 10000 waits. A short frame may run no step.
    while (fixedUs + Time::kFixedStepUs <= timeUs) {
        fixedUs += Time::kFixedStepUs;
        ForEachBehaviour([&](Behaviour* b) { CallSafely(b, &Behaviour::FixedUpdate, "FixedUpdate"); }, true);
        RunHooks(Phase::FixedStep);
    }
    inFixed = false;

    // 3. Input.
    Input::BeginFrame();
    RunHooks(Phase::Input);

    // 4. Service callbacks.
    RunServiceCallbacks();
    RunHooks(Phase::Services);

    // 5. Start.
    ForEachBehaviour(
        [&](Behaviour* b) {
            // Behaviours added during this pass lie past the count ForEachBehaviour took at its
            // start, so their Start comes in the next frame. Update and the other passes skip them
            // until then.
            if (!b->started_) {
                b->started_ = true;
                CallSafely(b, &Behaviour::Start, "Start");
            }
        },
        false);

    // 6. Update.
    ForEachBehaviour([&](Behaviour* b) { CallSafely(b, &Behaviour::Update, "Update"); }, true);

    // 7. Routines that are due.
    RunRoutines(false);

    // 8. Scene operations.
    ProcessSceneOps();

    // 9. LateUpdate.
    ForEachBehaviour([&](Behaviour* b) { CallSafely(b, &Behaviour::LateUpdate, "LateUpdate"); }, true);

    // 10. PreRender hooks.
    RunHooks(Phase::PreRender);

    // 11. End-of-frame routines.
    inEndOfFrame = true;
    RunRoutines(true);
    inEndOfFrame = false;

    // 12. EndOfFrame hooks.
    RunHooks(Phase::EndOfFrame);

    // 13. Deferred destruction.
    FlushDestroyQueue();
    // These go only after the flush, which still needs the life records and frees the objects that
    // point at unloaded scenes.
    liveQueued.clear();
    deadScenes.clear();
    Sweep();
    inFrame = false;
}

// Tears the world down while its state is still usable, because OnDestroy callbacks run on the
// way; the plain clearing comes after and drops whatever they left. Scene builders, prefabs and
// the id counters are not cleared here.
void World::Reset() {
    for (auto& t : tasks) t->stopped = true;
    Sweep();
    tasks.clear();
    std::vector<Scene*> all;
    for (auto& s : scenes) all.push_back(s.get());
    for (auto* s : all) RemoveScene(s);
    // DestroyNow takes each object out of the root list, so the loop runs over a snapshot.
    const std::vector<GameObject*> roots = dontDestroy.roots.Snapshot();
    for (auto* g : roots) DestroyNow(g);
    FlushDestroyQueue();
    liveQueued.clear();
    deadScenes.clear();
    scenes.clear();
    active = nullptr;
    building = nullptr;
    behaviours.clear();
    sceneOps.clear();
    hooks.clear();
    mainThread.clear();
    sceneLoaded.clear();
    constructing = 0;
    constructed.clear();
    timeUs = unscaledUs = deltaUs = unscaledDeltaUs = fixedUs = 0;
    timeScale = 1.0f;
    frame = 0;
    Input::ResetInputAxes();
}

}  // namespace detail
}  // namespace eng
