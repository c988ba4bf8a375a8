// Scene loading and unloading: requests queue up and run at the frame's scene step.
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace eng {
namespace detail {

void World::RemoveScene(Scene* s) {
    // The loop walks a copy, so destroying a root may change the scene's own list.
    const std::vector<GameObject*> roots = s->roots.Snapshot();
    for (auto* g : roots) DestroyNow(g);
    s->isLoaded = false;
    for (auto it = scenes.begin(); it != scenes.end(); ++it)
        if (it->get() == s) {
            // The Scene is parked rather than freed here, so a Scene* still held by a caller can
            // be read and shows isLoaded as false.
            deadScenes.push_back(std::move(*it));
            scenes.erase(it);
            break;
        }
    if (active == s) active = scenes.empty() ? nullptr : scenes.front().get();
}

void World::ProcessSceneOps() {
    // A request made in frame 7 runs in frame 8 at the earliest. Builders and listeners that queue
    // more requests stamp them with the current frame, so this loop ends instead of chasing them.
    while (!sceneOps.empty() && sceneOps.front().requestFrame < frame) {
        // Taken off the queue before it runs, because the code it calls may push new requests.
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
        // Checked before a Single load removes anything, so an unknown name leaves the present
        // scenes in place.
        if (it == sceneBuilders.end()) {
            op.op->Complete(true, "unknown scene " + op.name);
            continue;
        }
        if (op.mode == LoadSceneMode::Single) {
            // The pointers are gathered first because RemoveScene erases from scenes, which would
            // upset a direct walk.
            auto all = std::vector<Scene*>();
            for (auto& sc : scenes) all.push_back(sc.get());
            for (auto* s : all) RemoveScene(s);
        }
        auto s = std::make_unique<Scene>();
        s->name = op.name;
        s->handle = nextHandle++;
        Scene* raw = s.get();
        scenes.push_back(std::move(s));
        // Set before the builder runs, so code called from it already sees the new scene as
        // active. An additive load takes over only when no scene is active.
        if (op.mode == LoadSceneMode::Single || !active) active = raw;
        auto builder = it->second;
        Scene* prevBuilding = building;
        building = raw;
        ++constructing;
        try {
            builder();
        } catch (const std::exception& e) { Log::Error("Building scene " + op.name + " threw: " + e.what()); }
        building = prevBuilding;
        // Set before EndConstruction, so that lifecycle callbacks released there find the scene
        // loaded.
        raw->isLoaded = true;
        EndConstruction();
        // A copy, so listeners may add or remove listeners while being called; one removed during
        // the loop is still called this time.
        auto listeners = sceneLoaded;
        for (auto& [id, fn] : listeners) fn(*raw, op.mode);
        // Last of all, so completion callbacks run after the objects' callbacks and the listeners.
        op.op->Complete();
    }
}

}  // namespace detail

using detail::W;

AsyncOp SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // Only the log line happens now. The request is queued all the same, and ProcessSceneOps looks
    // the name up again and completes the operation as failed if it is still unknown.
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene registry");
    }
    W().sceneOps.push_back({detail::PendingSceneOp::Load, name, mode, op, W().frame});
    return op;
}

AsyncOp SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The mode is a filler here; unloading does not read it.
    W().sceneOps.push_back({detail::PendingSceneOp::Unload, name, LoadSceneMode::Single, op, W().frame});
    return op;
}

Scene::~Scene() = default;

Scene* SceneManager::GetActiveScene() { return W().active; }
bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : W().scenes)
        if (s.get() == scene && scene->isLoaded) {
            W().active = scene;
            return true;
        }
    return false;
}
// With several scenes of one name, the one loaded earliest is returned.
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
// isLoaded is not tested, so a scene whose builder is still running is listed too.
std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : W().scenes) out.push_back(s.get());
    return out;
}
// Unloads count as well, but a request leaves the queue before it runs, so the one in progress is
// not counted.
bool SceneManager::IsLoading() { return !W().sceneOps.empty(); }
int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> fn) {
    int id = W().nextListener++;
    W().sceneLoaded[id] = std::move(fn);
    return id;
}
void SceneManager::RemoveSceneLoadedListener(int id) { W().sceneLoaded.erase(id); }

}  // namespace eng
