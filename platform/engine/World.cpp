// The engine's object world: scenes, lifecycle, routines, scene loading and the frame loop.
#include <cmath>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registration.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace eng {
namespace detail {

struct Task {
    uint64_t id = 0;
    Behaviour* host = nullptr;
    std::shared_ptr<Life> hostLife;
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    WaitState wait;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

struct PendingSceneOp {
    enum Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    AsyncOp op;
    uint64_t requestFrame;
};

struct World {
    // Scenes in load order; the keep-alive scene is separate.
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene dontDestroy;
    Scene* active = nullptr;
    Scene* building = nullptr;
    int nextHandle = 1;

    std::vector<Behaviour*> behaviours;  // creation order; null for destroyed entries
    std::vector<Object*> destroyQueue;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<Component>> deadComponents;

    std::vector<std::unique_ptr<Task>> tasks;
    uint64_t nextTaskId = 1;
    int resumeDepth = 0;

    int constructing = 0;
    std::vector<Ref<Component>> constructed;

    std::deque<PendingSceneOp> sceneOps;
    std::map<std::string, SceneRegistry::Builder> sceneBuilders;
    std::map<std::string, Prefab> prefabs;
    std::map<int, std::function<void(Scene&, LoadSceneMode)>> sceneLoaded;
    int nextListener = 1;

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks;
    int nextHook = 1;
    std::deque<std::function<void()>> mainThread;

    // Time
    int64_t timeUs = 0, unscaledUs = 0, deltaUs = 0, unscaledDeltaUs = 0, fixedUs = 0;
    float timeScale = 1.0f;
    uint64_t frame = 0;
    bool inFixed = false;
    bool inFrame = false;
    bool inEndOfFrame = false;

    World() {
        dontDestroy.name = "DontDestroyOnLoad";
        dontDestroy.handle = -1;
        dontDestroy.isLoaded = true;
    }

    Scene* TargetScene() {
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
    static void SetScene(GameObject* g, Scene* s) {
        g->scene_ = s;
        for (auto* c : g->transform_->children_) SetScene(c->go_, s);
    }
    static bool ActiveInHierarchy(const GameObject* g) {
        for (; g; g = g->transform_->parent_ ? g->transform_->parent_->go_ : nullptr)
            if (!g->activeSelf_) return false;
        return true;
    }

    void CallSafely(Behaviour* b, void (Behaviour::*fn)(), const char* what) {
        try {
            (b->*fn)();
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " of " + b->name() + " threw: " + e.what());
        } catch (...) {
            Log::Error(std::string(what) + " of " + b->name() + " threw");
        }
    }

    // Awake and OnEnable for one behaviour that is now in an active object.
    void Activate(Behaviour* b) {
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
    void Deactivate(Behaviour* b) {
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            CallSafely(b, &Behaviour::OnDisable, "OnDisable");
        }
    }

    void ApplyActivation(GameObject* g, bool nowActive) {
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

    void OnComponentAdded(Component* c) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.push_back(b);
        if (constructing > 0) {
            constructed.emplace_back(c);
            return;
        }
        if (auto* b = dynamic_cast<Behaviour*>(c))
            if (ActiveInHierarchy(c->go_)) Activate(b);
    }

    void EndConstruction() {
        if (--constructing > 0) return;
        auto list = std::move(constructed);
        constructed.clear();
        for (auto& rc : list) {
            auto* b = dynamic_cast<Behaviour*>(rc.Get());
            if (b && !b->destroyPending_ && ActiveInHierarchy(b->go_)) Activate(b);
        }
    }

    // ---- destruction ----
    void Unregister(Behaviour* b) {
        for (auto& e : behaviours)
            if (e == b) e = nullptr;
    }

    void KillComponent(Component* c, bool wasActive) {
        if (!c->life_->alive) return;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            StopTasksOf(b);
            if (wasActive) Deactivate(b);
            if (b->awoken_) CallSafely(b, &Behaviour::OnDestroy, "OnDestroy");
            Unregister(b);
        }
        c->life_->alive = false;
    }

    void DestroyTree(GameObject* g, bool wasActive) {
        bool active = wasActive && g->activeSelf_;
        // Children first, so a parent's OnDestroy still sees nothing of a half-gone child.
        auto kids = g->transform_->children_;
        for (auto* t : kids) DestroyTree(t->go_, active);
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (auto* c : comps) KillComponent(c, active);
        g->life_->alive = false;
    }

    void DestroyNow(Object* obj) {
        if (!obj || !obj->life_->alive) return;
        if (auto* g = dynamic_cast<GameObject*>(obj)) {
            bool wasActive = ActiveInHierarchy(g);
            MarkPending(g);
            DestroyTree(g, wasActive);
            // Detach and park the memory until the end of the frame.
            std::unique_ptr<Object> owned;
            if (auto* p = g->transform_->parent_) {
                auto& ch = p->children_;
                ch.erase(std::remove(ch.begin(), ch.end(), g->transform_), ch.end());
                g->transform_->parent_ = nullptr;
            } else if (g->scene_) {
                auto& r = g->scene_->roots;
                r.erase(std::remove(r.begin(), r.end(), g), r.end());
            }
            graveyard.emplace_back(g);
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            if (dynamic_cast<Transform*>(c)) {
                Log::Error("Can't destroy the transform of " + c->name() + "; destroy the object instead");
                return;
            }
            c->destroyPending_ = true;
            KillComponent(c, ActiveInHierarchy(c->go_));
            auto& v = c->go_->components_;
            for (auto it = v.begin(); it != v.end(); ++it)
                if (it->get() == c) {
                    deadComponents.push_back(std::move(*it));
                    v.erase(it);
                    break;
                }
        }
    }

    void MarkPending(GameObject* g) {
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
        for (auto* t : g->transform_->children_) MarkPending(t->go_);
    }

    void FlushDestroyQueue() {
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
        behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
    }
    bool IsQueuedAlive(Object* o) {
        auto it = liveQueued.find(o);
        if (it == liveQueued.end()) return false;
        auto life = it->second.lock();
        return life && life->alive;
    }
    std::map<Object*, std::weak_ptr<Life>> liveQueued;

    void QueueDestroy(Object* o) {
        if (!o || !o->life_->alive) return;
        if (auto* g = dynamic_cast<GameObject*>(o))
            MarkPending(g);
        else
            o->destroyPending_ = true;
        liveQueued[o] = o->life_;
        destroyQueue.push_back(o);
    }

    // ---- routines ----
    void StopTasksOf(Behaviour* b) {
        for (auto& t : tasks)
            if (t->host == b) t->stopped = true;
    }

    bool Due(const Task& t, bool endOfFramePass) {
        const WaitState& w = t.wait;
        switch (w.kind) {
            case WaitKind::Running: return false;
            case WaitKind::EndOfFrame:
                return endOfFramePass && (w.frame < frame || !w.duringEndOfFrame);
            default: break;
        }
        if (endOfFramePass || w.frame >= frame) return false;
        switch (w.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return timeUs >= w.targetUs;
            case WaitKind::Realtime: return unscaledUs >= w.targetUs;
            case WaitKind::Until: {
                try {
                    return !w.pred || w.pred();
                } catch (...) {
                    return true;
                }
            }
            case WaitKind::Async: return !w.op || w.op->isDone();
            default: return false;
        }
    }

    void Resume(Task* t) {
        t->wait = WaitState{};
        t->running = true;
        ++resumeDepth;
        t->current.resume();
        --resumeDepth;
        t->running = false;
    }

    void RunRoutines(bool endOfFramePass) {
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

    void Sweep() {
        if (resumeDepth > 0) return;
        for (size_t i = 0; i < tasks.size();) {
            Task* t = tasks[i].get();
            if ((t->done || t->stopped) && !t->running) {
                auto h = t->root;
                tasks.erase(tasks.begin() + static_cast<long>(i));
                if (h) h.destroy();
            } else {
                ++i;
            }
        }
    }

    // ---- scenes ----
    void RemoveScene(Scene* s) {
        auto roots = s->roots;
        for (auto* g : roots) DestroyNow(g);
        s->isLoaded = false;
        for (auto it = scenes.begin(); it != scenes.end(); ++it)
            if (it->get() == s) {
                // Objects already parked in the graveyard keep a scene pointer; keep it valid.
                deadScenes.push_back(std::move(*it));
                scenes.erase(it);
                break;
            }
        if (active == s) active = scenes.empty() ? nullptr : scenes.front().get();
    }
    std::vector<std::unique_ptr<Scene>> deadScenes;

    void ProcessSceneOps() {
        while (!sceneOps.empty() && sceneOps.front().requestFrame < frame) {
            PendingSceneOp op = std::move(sceneOps.front());
            sceneOps.pop_front();
            if (op.kind == PendingSceneOp::Unload) {
                Scene* s = nullptr;
                for (auto& sc : scenes)
                    if (sc->name == op.name) s = sc.get();
                if (s) RemoveScene(s);
                op.op->Complete(s == nullptr, s ? "" : "scene not loaded: " + op.name);
                continue;
            }
            auto it = sceneBuilders.find(op.name);
            if (it == sceneBuilders.end()) {
                op.op->Complete(true, "unknown scene " + op.name);
                continue;
            }
            if (op.mode == LoadSceneMode::Single) {
                auto all = std::vector<Scene*>();
                for (auto& sc : scenes) all.push_back(sc.get());
                for (auto* s : all) RemoveScene(s);
            }
            auto s = std::make_unique<Scene>();
            s->name = op.name;
            s->handle = nextHandle++;
            Scene* raw = s.get();
            scenes.push_back(std::move(s));
            if (op.mode == LoadSceneMode::Single || !active) active = raw;
            auto builder = it->second;
            Scene* prevBuilding = building;
            building = raw;
            ++constructing;
            try {
                builder();
            } catch (const std::exception& e) {
                Log::Error("Building scene " + op.name + " threw: " + e.what());
            }
            building = prevBuilding;
            raw->isLoaded = true;
            EndConstruction();
            auto listeners = sceneLoaded;
            for (auto& [id, fn] : listeners) fn(*raw, op.mode);
            op.op->Complete();
        }
    }

    void RunHooks(Phase p) {
        std::vector<std::function<void()>> fns;
        for (auto& h : hooks)
            if (h.phase == p) fns.push_back(h.fn);
        for (auto& f : fns) f();
    }

    template <class Fn>
    void ForEachBehaviour(Fn fn, bool requireStarted) {
        size_t n = behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours[i];
            if (!b || b->destroyPending_ || !b->enableCalled_ || !b->enabled_) continue;
            if (requireStarted && !b->started_) continue;
            fn(b);
        }
    }

    void Frame(int64_t dtUs) {
        inFrame = true;
        ++frame;
        unscaledDeltaUs = dtUs;
        unscaledUs += dtUs;
        deltaUs = static_cast<int64_t>(std::llround(static_cast<double>(dtUs) * timeScale));
        timeUs += deltaUs;

        inFixed = true;
        while (fixedUs + Time::kFixedStepUs <= timeUs) {
            fixedUs += Time::kFixedStepUs;
            ForEachBehaviour([&](Behaviour* b) { CallSafely(b, &Behaviour::FixedUpdate, "FixedUpdate"); }, true);
            RunHooks(Phase::FixedStep);
        }
        inFixed = false;

        Input::BeginFrame();
        RunHooks(Phase::Input);
        {
            size_t n = mainThread.size();
            for (size_t i = 0; i < n && !mainThread.empty(); ++i) {
                auto fn = std::move(mainThread.front());
                mainThread.pop_front();
                try {
                    fn();
                } catch (const std::exception& e) {
                    Log::Error(std::string("Service callback threw: ") + e.what());
                }
            }
        }
        RunHooks(Phase::Services);

        ForEachBehaviour(
            [&](Behaviour* b) {
                if (!b->started_) {
                    b->started_ = true;
                    CallSafely(b, &Behaviour::Start, "Start");
                }
            },
            false);
        ForEachBehaviour([&](Behaviour* b) { CallSafely(b, &Behaviour::Update, "Update"); }, true);
        RunRoutines(false);
        ProcessSceneOps();
        ForEachBehaviour([&](Behaviour* b) { CallSafely(b, &Behaviour::LateUpdate, "LateUpdate"); }, true);
        RunHooks(Phase::PreRender);
        inEndOfFrame = true;
        RunRoutines(true);
        inEndOfFrame = false;
        RunHooks(Phase::EndOfFrame);
        FlushDestroyQueue();
        liveQueued.clear();
        deadScenes.clear();
        Sweep();
        inFrame = false;
    }

    void Reset() {
        for (auto& t : tasks) t->stopped = true;
        Sweep();
        tasks.clear();
        std::vector<Scene*> all;
        for (auto& s : scenes) all.push_back(s.get());
        for (auto* s : all) RemoveScene(s);
        auto roots = dontDestroy.roots;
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
};

World& W() {
    static World* w = new World();  // never destroyed: objects may outlive static teardown order
    return *w;
}

void SetWait(Task* task, std::coroutine_handle<> h, WaitState w) {
    w.frame = W().frame;
    w.duringEndOfFrame = W().inEndOfFrame;
    if (!task) return;
    task->current = h;
    task->wait = std::move(w);
}

std::coroutine_handle<> FinishRoutine(Task* task, std::coroutine_handle<> continuation) {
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

// ---- Routine / Coroutine ----
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        detail::RoutineFailed(task, e.what());
    } catch (...) {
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
    auto fns = std::move(completed_);
    for (auto& f : fns) f(*this);
}

// ---- Behaviour ----
void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    auto& w = W();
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
    detail::Task* raw = t.get();
    uint64_t id = t->id;
    w.tasks.push_back(std::move(t));
    w.Resume(raw);
    w.Sweep();
    return Coroutine(id);
}

void Behaviour::StopCoroutine(const Coroutine& c) {
    for (auto& t : W().tasks)
        if (t->id == c.id_) t->stopped = true;
}

void Behaviour::StopAllCoroutines() { W().StopTasksOf(this); }

// ---- Component ----
Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }
const std::string& Component::name() const {
    static const std::string none;
    return go_ ? go_->name : none;
}

// ---- Transform ----
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto* s = gameObject()->scene();
        if (!s) return 0;
        auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
        return static_cast<int>(it - s->roots.begin());
    }
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}
Vector3 Transform::position() const { return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition) : localPosition; }
void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(world) : world;
}
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
void Transform::SetRotation(Quaternion world) {
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

static void SetSceneRecursive(GameObject* g, Scene* s);

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Can't make " + name() + " a child of its own descendant");
        return;
    }
    GameObject* g = gameObject();
    bool wasActive = detail::World::ActiveInHierarchy(g);
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    } else if (g->scene_) {
        auto& r = g->scene_->roots;
        r.erase(std::remove(r.begin(), r.end(), g), r.end());
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        SetSceneRecursive(g, newParent->gameObject()->scene_);
    } else {
        if (!g->scene_) g->scene_ = W().TargetScene();
        g->scene_->roots.push_back(g);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    bool nowActive = detail::World::ActiveInHierarchy(g);
    if (wasActive != nowActive && g->activeSelf_ && W().constructing == 0) W().ApplyActivation(g, nowActive);
}

void Transform::TakeOverFrom(Transform& old) {
    localPosition = old.localPosition;
    localRotation = old.localRotation;
    localScale = old.localScale;
}

static void SetSceneRecursive(GameObject* g, Scene* s) { detail::World::SetScene(g, s); }

// ---- GameObject ----
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto& w = W();
    auto* g = new GameObject();
    g->name = name;
    auto t = std::make_unique<Transform>();
    t->go_ = g;
    g->transform_ = t.get();
    g->components_.push_back(std::move(t));
    if (parent) {
        g->scene_ = parent->gameObject()->scene_;
        parent->children_.push_back(g->transform_);
        g->transform_->parent_ = parent;
    } else {
        g->scene_ = w.TargetScene();
        g->scene_->roots.push_back(g);
    }
    return g;
}

GameObject::~GameObject() {
    // Children are owned by their parent object.
    auto kids = transform_ ? transform_->children_ : std::vector<Transform*>{};
    for (auto* t : kids) delete t->go_;
}

bool GameObject::activeInHierarchy() const { return detail::World::ActiveInHierarchy(this); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool parentActive = !transform_->parent_ || transform_->parent_->gameObject()->activeInHierarchy();
    activeSelf_ = value;
    if (!parentActive || destroyPending_) return;
    if (W().constructing > 0) return;
    W().ApplyActivation(this, value);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->go_ = this;
    components_.push_back(std::move(c));
    raw->OnAttached();
    W().OnComponentAdded(raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->go_ = this;
    t->TakeOverFrom(*old);
    t->parent_ = old->parent_;
    t->children_ = old->children_;
    for (auto* c : t->children_) c->parent_ = t.get();
    if (old->parent_) {
        for (auto& c : old->parent_->children_)
            if (c == old) c = t.get();
    }
    Transform* raw = t.get();
    for (auto& c : components_)
        if (c.get() == old) {
            old->life_->alive = false;
            W().deadComponents.push_back(std::move(c));
            c = std::move(t);
            break;
        }
    transform_ = raw;
    raw->OnAttached();
}

// ---- free functions ----
void Destroy(Object* obj) { W().QueueDestroy(obj); }
void DestroyImmediate(Object* obj) { W().DestroyNow(obj); }

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* root = obj->transform()->root()->gameObject();
    if (root->scene() == &W().dontDestroy) return;
    if (auto* s = root->scene()) {
        auto& r = s->roots;
        r.erase(std::remove(r.begin(), r.end(), root), r.end());
    }
    SetSceneRecursive(root, &W().dontDestroy);
    W().dontDestroy.roots.push_back(root);
}

std::vector<GameObject*> AllRootObjects() {
    std::vector<GameObject*> out;
    for (auto& s : W().scenes)
        for (auto* g : s->roots) out.push_back(g);
    for (auto* g : W().dontDestroy.roots) out.push_back(g);
    return out;
}

GameObject* Find(const std::string& path) {
    std::string first = path.substr(0, path.find('/'));
    for (auto* r : AllRootObjects()) {
        if (r->name != first || !r->activeInHierarchy()) continue;
        if (first.size() == path.size()) return r;
        if (auto* t = r->transform()->Find(path.substr(first.size() + 1)))
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

// ---- scenes ----
void SceneRegistry::Register(const std::string& name, Builder builder, std::source_location where) {
    if (detail::NoteRegistration("scene", name, where)) W().sceneBuilders[name] = std::move(builder);
}
bool SceneRegistry::Has(const std::string& name) { return W().sceneBuilders.count(name) > 0; }
std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, b] : W().sceneBuilders) out.push_back(n);
    return out;
}
void SceneRegistry::Clear() {
    W().sceneBuilders.clear();
    detail::ForgetRegistrations("scene");
}

AsyncOp SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene registry");
    }
    W().sceneOps.push_back({detail::PendingSceneOp::Load, name, mode, op, W().frame});
    return op;
}

AsyncOp SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    W().sceneOps.push_back({detail::PendingSceneOp::Unload, name, LoadSceneMode::Single, op, W().frame});
    return op;
}

Scene* SceneManager::GetActiveScene() { return W().active; }
bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : W().scenes)
        if (s.get() == scene && scene->isLoaded) {
            W().active = scene;
            return true;
        }
    return false;
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : W().scenes)
        if (s->name == name) return s.get();
    return nullptr;
}
int SceneManager::sceneCount() { return static_cast<int>(W().scenes.size()); }
Scene* SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return W().scenes[static_cast<size_t>(index)].get();
}
std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : W().scenes) out.push_back(s.get());
    return out;
}
bool SceneManager::IsLoading() { return !W().sceneOps.empty(); }
int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> fn) {
    int id = W().nextListener++;
    W().sceneLoaded[id] = std::move(fn);
    return id;
}
void SceneManager::RemoveSceneLoadedListener(int id) { W().sceneLoaded.erase(id); }

void PrefabRegistry::Register(Prefab prefab, std::source_location where) {
    auto name = prefab.name;
    if (detail::NoteRegistration("template", name, where)) W().prefabs[name] = std::move(prefab);
}
Prefab PrefabRegistry::Get(const std::string& name) {
    auto it = W().prefabs.find(name);
    if (it == W().prefabs.end()) {
        Log::Error("Unknown template '" + name + "'");
        return {};
    }
    return it->second;
}
bool PrefabRegistry::Has(const std::string& name) { return W().prefabs.count(name) > 0; }
void PrefabRegistry::Clear() {
    W().prefabs.clear();
    detail::ForgetRegistrations("template");
}

ConstructionScope::ConstructionScope() { ++W().constructing; }
ConstructionScope::~ConstructionScope() { W().EndConstruction(); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    if (!prefab) {
        Log::Error("Instantiate of an empty template '" + prefab.name + "'");
        return nullptr;
    }
    ConstructionScope scope;
    GameObject* root = nullptr;
    try {
        root = prefab.build();
    } catch (const std::exception& e) {
        Log::Error("Template '" + prefab.name + "' threw: " + e.what());
    }
    if (root && parent) root->transform()->SetParent(parent, worldPositionStays);
    return root;
}

// ---- Engine ----
void Engine::Tick(float dtSeconds) { TickUs(static_cast<int64_t>(std::llround(static_cast<double>(dtSeconds) * 1e6))); }
void Engine::TickUs(int64_t dtUs) {
    if (W().inFrame) {
        Log::Error("Engine::Tick called inside a frame");
        return;
    }
    W().Frame(dtUs < 0 ? 0 : dtUs);
}
int Engine::AddHook(Phase phase, std::function<void()> fn) {
    int id = W().nextHook++;
    W().hooks.push_back({id, phase, std::move(fn)});
    return id;
}
void Engine::RemoveHook(int id) {
    auto& h = W().hooks;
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

// ---- Time ----
float Time::time() { return (W().inFixed ? W().fixedUs : W().timeUs) / 1e6f; }
float Time::deltaTime() { return W().inFixed ? fixedDeltaTime() : W().deltaUs / 1e6f; }
float Time::unscaledTime() { return W().unscaledUs / 1e6f; }
float Time::unscaledDeltaTime() { return W().unscaledDeltaUs / 1e6f; }
float Time::fixedTime() { return W().fixedUs / 1e6f; }
float Time::timeScale() { return W().timeScale; }
void Time::SetTimeScale(float scale) { W().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return W().frame; }
int64_t Time::timeUs() { return W().timeUs; }
int64_t Time::unscaledTimeUs() { return W().unscaledUs; }
int64_t Time::deltaTimeUs() { return W().deltaUs; }
int64_t Time::unscaledDeltaTimeUs() { return W().unscaledDeltaUs; }
int64_t Time::fixedTimeUs() { return W().fixedUs; }
bool Time::inFixedTimeStep() { return W().inFixed; }

}  // namespace eng
