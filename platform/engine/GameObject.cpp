/*
 * Creates, activates, re-homes and finds the objects of the scene tree. Ownership runs downwards:
 * a scene owns its roots, a transform its child objects, an object its components. The pointers
 * back up (owner, parent, scene) are raw and must be updated whenever ownership moves. Activation
 * and newly added components are passed on to the shared World.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace eng {

using detail::W;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto& w = W();
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* g = owned.get();
    g->name = name;
    // The transform is wired by hand, not through Attach, so it is the first component and gets no
    // OnAttached call here.
    auto t = std::make_unique<Transform>();
    t->go_ = g;
    g->transform_ = t.get();
    g->components_.push_back(std::move(t));
    if (parent) {
        g->scene_ = parent->gameObject()->scene_;
        parent->children_.push_back(std::move(owned));
        g->transform_->parent_ = parent;
    } else {
        g->scene_ = w.TargetScene();
        g->scene_->roots.push_back(std::move(owned));
    }
    return g;
}

GameObject::~GameObject() {
    // The children go first, in order, before any component of this object.
    if (transform_) transform_->children_.DestroyAll();
}

bool GameObject::activeInHierarchy() const { return detail::World::ActiveInHierarchy(this); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent the object is inactive either way, so only its own flag changes.
    bool parentActive = !transform_->parent_ || transform_->parent_->gameObject()->activeInHierarchy();
    activeSelf_ = value;
    if (!parentActive || destroyPending_) return;
    // While a tree is being built only the flag is recorded; callbacks wait until the tree is
    // complete.
    if (W().constructing > 0) return;
    W().ApplyActivation(this, value);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component listed before OnAttached, which in turn comes before
    // OnComponentAdded, where lifecycle callbacks can begin.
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
    // The children move to the new transform; the parent's list holds this object, not its transform.
    t->children_ = std::move(old->children_);
    for (auto* c : t->children_) c->parent_ = t.get();
    // Taken now because t is null once it has moved into the component list.
    Transform* raw = t.get();
    for (auto& c : components_)
        if (c.get() == old) {
            // The old transform is marked dead and parked, not freed, so its memory outlives this
            // call. The new one takes over the same slot in the list.
            old->life_->alive = false;
            W().deadComponents.push_back(std::move(c));
            c = std::move(t);
            break;
        }
    transform_ = raw;
    raw->OnAttached();
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* root = obj->transform()->root()->gameObject();
    if (root->scene() == &W().dontDestroy) return;
    // Take passes ownership to this local pointer, which holds the whole tree until it joins the
    // other list.
    std::unique_ptr<GameObject> owned = root->scene() ? root->scene()->roots.Take(root) : nullptr;
    if (!owned) return;  // a live root is always listed by its scene
    detail::World::SetScene(root, &W().dontDestroy);
    W().dontDestroy.roots.push_back(std::move(owned));
}

std::vector<GameObject*> AllRootObjects() {
    std::vector<GameObject*> out;
    for (auto& s : W().scenes)
        for (auto* g : s->roots) out.push_back(g);
    for (auto* g : W().dontDestroy.roots) out.push_back(g);
    return out;
}

GameObject* Find(const std::string& path) {
    // "a/b/c" splits into "a" and "b/c". Without a slash, first is the whole path, and the equal
    // sizes below return the root itself.
    std::string first = path.substr(0, path.find('/'));
    for (auto* r : AllRootObjects()) {
        if (r->name != first || !r->activeInHierarchy()) continue;
        if (first.size() == path.size()) return r;
        // A root that matches but lacks the rest of the path doesn't end the search; another root
        // of the same name may still have it.
        if (auto* t = r->transform()->Find(path.substr(first.size() + 1)))
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

}  // namespace eng
