#pragma once
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace eng {

class GameObject;
class Transform;

// Something attached to one object; the object owns it.
class Component : public Object {
public:
    GameObject* gameObject() const { return go_; }
    Transform* transform() const;
    const std::string& name() const;
    // Defined with GameObject (GameObject.h), which they forward to.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    // Called once when attached to its object, before any lifecycle callback.
    virtual void OnAttached() {}

private:
    GameObject* go_ = nullptr;  // back pointer to the owner
    friend class GameObject;
    friend struct detail::World;
};

}  // namespace eng
