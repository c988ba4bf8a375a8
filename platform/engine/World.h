// Engine-internal: the one world of objects, scenes, routines and time behind the public classes.
// Only platform/engine's own sources include this.
#pragma once
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace eng {
namespace detail {

// A started routine: the frames of its nested coroutines, resumed by the frame loop.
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
    // Unloaded this frame: objects already parked in the graveyard keep a scene pointer.
    std::vector<std::unique_ptr<Scene>> deadScenes;

    std::vector<Behaviour*> behaviours;  // creation order; null for destroyed entries
    std::vector<Object*> destroyQueue;
    std::map<Object*, std::weak_ptr<Life>> liveQueued;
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

    World();
    // The scene new root objects go to: the one being built, else the active one (made on demand).
    Scene* TargetScene();

    // ---- lifecycle (World.cpp) ----
    static void SetScene(GameObject* g, Scene* s);
    static bool ActiveInHierarchy(const GameObject* g);
    void CallSafely(Behaviour* b, void (Behaviour::*fn)(), const char* what);
    // Awake and OnEnable for one behaviour that is now in an active object.
    void Activate(Behaviour* b);
    void Deactivate(Behaviour* b);
    void ApplyActivation(GameObject* g, bool nowActive);
    void OnComponentAdded(Component* c);
    void EndConstruction();

    // ---- destruction (World.cpp) ----
    void Unregister(Behaviour* b);
    void KillComponent(Component* c, bool wasActive);
    void DestroyTree(GameObject* g, bool wasActive);
    void DestroyNow(Object* obj);
    void MarkPending(GameObject* g);
    void FlushDestroyQueue();
    bool IsQueuedAlive(Object* o);
    void QueueDestroy(Object* o);

    // ---- routines (Routine.cpp) ----
    void StopTasksOf(Behaviour* b);
    bool Due(const Task& t, bool endOfFramePass);
    void Resume(Task* t);
    void RunRoutines(bool endOfFramePass);
    // Drops ended routines; never while one is being resumed.
    void Sweep();

    // ---- scenes (SceneManager.cpp) ----
    void RemoveScene(Scene* s);
    void ProcessSceneOps();

    // ---- the frame (World.cpp) ----
    void RunHooks(Phase p);
    void RunServiceCallbacks();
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
    // One frame, in the order written over eng::Behaviour.
    void Frame(int64_t dtUs);
    void Reset();
};

// Inline so the engine's hot paths, now spread over several files, still reach the world without a call.
inline World& W() {
    static World* w = new World();  // never destroyed: objects may outlive static teardown order
    return *w;
}

}  // namespace detail
}  // namespace eng
