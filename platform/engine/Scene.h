#pragma once
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <vector>

#include "platform/engine/OwnedList.h"
#include "platform/engine/Routine.h"

namespace eng {

struct Scene {
    std::string name;
    int handle = 0;
    bool isLoaded = false;
    // The scene owns its root objects; each root owns its children.
    OwnedList<GameObject> roots;
    const OwnedList<GameObject>& GetRootGameObjects() const { return roots; }
    bool IsValid() const { return handle != 0; }
    Scene() = default;
    ~Scene();
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Authored scenes: a builder per name that creates the scene's objects with their field values.
class SceneRegistry {
public:
    using Builder = std::function<void()>;
    // A name registered already is refused; see DuplicateRegistrations (Registration.h).
    static void Register(const std::string& name, Builder builder,
                         std::source_location where = std::source_location::current());
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();
};

class SceneManager {
public:
    // Completes on a later frame, never inside the call. An unknown name logs an error,
    // loads nothing and answers an operation that completes as failed.
    static AsyncOp LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOp UnloadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static std::vector<Scene*> LoadedScenes();
    static bool IsLoading();

    static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> fn);
    static void RemoveSceneLoadedListener(int id);
};

// Prefabs and in-scene templates: a name plus a builder of the object tree with its field values.
struct Prefab {
    std::string name;
    std::function<GameObject*()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class PrefabRegistry {
public:
    // A name registered already is refused; see DuplicateRegistrations (Registration.h).
    static void Register(Prefab prefab, std::source_location where = std::source_location::current());
    static Prefab Get(const std::string& name);  // empty prefab (and one log line) when unknown
    static bool Has(const std::string& name);
    static void Clear();
};

// Runs the builder as one construction: Awake and OnEnable run after the whole tree has its values.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);

// Groups object creation so that lifecycle callbacks run once the whole tree is built.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
};

}  // namespace eng
