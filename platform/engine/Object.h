#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

class GameObject;
class Transform;
class Component;
class Behaviour;
struct Scene;
class Routine;
struct PointerEventData;

namespace detail {
// Shared with every Ref to an object; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};
struct World;
}  // namespace detail

// Base of everything that can be destroyed and weakly referenced.
class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True until the object has been destroyed (at the end of the frame for Destroy).
    bool IsAlive() const { return life_->alive; }
    // True once Destroy was called on it or an ancestor, even before the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }
    uint64_t GetInstanceID() const { return reinterpret_cast<uint64_t>(this); }

protected:
    std::shared_ptr<detail::Life> life_;
    bool destroyPending_ = false;
    friend struct detail::World;
};

// Weak handle: reads as null once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->LifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.Get()), life_(o.Get() ? o.Life() : nullptr) {}

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { ptr_ = nullptr; life_.reset(); }
    const std::shared_ptr<detail::Life>& Life() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

class Component : public Object {
public:
    GameObject* gameObject() const { return go_; }
    Transform* transform() const;
    const std::string& name() const;
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    // Called once when attached to its object, before any lifecycle callback.
    virtual void OnAttached() {}

private:
    GameObject* go_ = nullptr;
    friend class GameObject;
    friend struct detail::World;
};

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    int button = 0;  // 0 left / touch
    int clickCount = 1;
    GameObject* pointerPress = nullptr;
};

class Coroutine;

// A component with the engine's lifecycle callbacks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    // Which pointer handlers this behaviour implements (the hit test only targets handlers).
    virtual bool HandlesPointer() const { return false; }
    // Whether drags go to this behaviour; a handler that only takes taps answers false so that the
    // scroll view behind it gets the drag.
    virtual bool HandlesDrag() const { return HandlesPointer(); }
    // False for a handler whose presses only start drags (a board the player scrolls): the front
    // ends don't offer it as something to tap.
    virtual bool TakesTaps() const { return true; }

    // Runs the routine's first step now; it ends when this behaviour's object is destroyed or deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

private:
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    friend struct detail::World;
};

class Transform : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by name, or by a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 lossyScale() const;
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void Translate(Vector3 d) { localPosition += d; }
    void Rotate(Vector3 euler) { localRotation = localRotation * Quaternion::Euler(euler); }

    // Copies placement and hierarchy from the transform this one replaces (a plain transform
    // becoming a screen rectangle).
    virtual void TakeOverFrom(Transform& old);

private:
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    friend class GameObject;
    friend struct detail::World;
};

class GameObject : public Object {
public:
    // Creates an object in the scene being built or the active scene, under parent when given.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    std::string name;
    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(const std::string& t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T>
    T* AddComponent() {
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
            auto t = std::make_unique<T>();
            T* raw = t.get();
            ReplaceTransform(std::move(t));
            return raw;
        } else {
            auto c = std::make_unique<T>();
            T* raw = c.get();
            Attach(std::move(c));
            return raw;
        }
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    ~GameObject() override;

private:
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : transform_->children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    bool activeSelf_ = true;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    friend struct detail::World;
    friend class Transform;
};

template <class T> T* Component::GetComponent() const { return go_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return go_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return go_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return go_->GetComponentsInChildren<T>(inc);
}

// Destroys at the end of the current frame (the object keeps working until then).
void Destroy(Object* obj);
inline void Destroy(const Ref<GameObject>& r) { Destroy(r.Get()); }
// Destroys now: callbacks run at once; memory is released at the end of the frame.
void DestroyImmediate(Object* obj);
// Keeps a root object (or the root of the given object) across single scene loads.
void DontDestroyOnLoad(GameObject* obj);

// The first object found in the loaded scenes with a component of type T.
std::vector<GameObject*> AllRootObjects();
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (auto* root : AllRootObjects())
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (auto* root : AllRootObjects()) {
        auto v = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}
// A root object by name, or an object by a path "root/child/grandchild" (active objects only).
GameObject* Find(const std::string& path);

}  // namespace eng
