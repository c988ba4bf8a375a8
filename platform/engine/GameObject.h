#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerEventData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace eng {

struct Scene;

// A named thing in a scene: its own transform, its components, and its children.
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
        for (auto& child : transform_->children_.objects())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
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
        for (const GameObject* g = this; g;
             g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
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
        for (auto& child : transform_->children_.objects()) child->CollectInChildren<T>(out, includeInactive);
    }

    bool activeSelf_ = true;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    friend struct detail::World;
    friend class Transform;
    friend struct TransformOfObject;
};

inline Transform* TransformOfObject::Of(GameObject* g) { return g->transform_; }

template <class T>
T* Component::GetComponent() const {
    return go_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool inc) const {
    return go_->GetComponentInChildren<T>(inc);
}
template <class T>
T* Component::GetComponentInParent() const {
    return go_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return go_->GetComponentsInChildren<T>(inc);
}

// Destroy through a handle (nothing happens when the object is already gone).
inline void Destroy(const Ref<GameObject>& r) { Destroy(r.Get()); }
// Keeps a root object (or the root of the given object) across single scene loads.
void DontDestroyOnLoad(GameObject* obj);

// The root objects of the loaded scenes in load order, then those kept across loads.
std::vector<GameObject*> AllRootObjects();
// The first object found in the loaded scenes with a component of type T.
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
