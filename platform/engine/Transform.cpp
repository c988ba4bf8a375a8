/*
 * Computes world placement by walking up the parent chain on each call, with nothing cached, and
 * moves objects about the hierarchy. An object is owned by its parent's child list or by its
 * scene's root list, so reordering and reparenting take the owning pointer out and insert it
 * again. SetParent also carries the scene along and runs the activation callbacks when the move
 * changes whether the object is active.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace eng {

using detail::W;

Transform::~Transform() = default;

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto* s = gameObject()->scene();
        if (!s) return 0;
        return static_cast<int>(s->roots.IndexOf(gameObject()));
    }
    return static_cast<int>(parent_->children_.IndexOf(gameObject()));
}

// Does nothing for a root object. The index is clamped after the object has been taken out: with 4
// children, 3 remain, so the range is 0 to 3 and 3 puts it last.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::unique_ptr<GameObject> owned = c.Take(gameObject());
    if (!owned) return;
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.Insert(static_cast<size_t>(index), std::move(owned));
}
// The huge index relies on the clamp in SetSiblingIndex to become the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Goes down one level per name and takes the first child that matches; a missing name at any level
// gives null. "a/b" finds child a, then b among the children of a.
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

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}
Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition) : localPosition;
}
void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(world) : world;
}
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
void Transform::SetRotation(Quaternion world) {
    // Undoes rotation(), which is parent * local, so the parent's inverse has to stand on the
    // left.
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Can't make " + name() + " a child of its own descendant");
        return;
    }
    GameObject* g = gameObject();
    // The active state and world placement are read before parent_ changes, because they all
    // depend on the parent chain.
    bool wasActive = detail::World::ActiveInHierarchy(g);
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    // The object's ownership moves with it, from its old parent's list (or its scene's) to the new one.
    std::unique_ptr<GameObject> owned = parent_     ? parent_->children_.Take(g)
                                        : g->scene_ ? g->scene_->roots.Take(g)
                                                    : nullptr;
    if (!owned) {
        Log::Error("Can't move " + name() + ": it is already destroyed");
        return;
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        detail::World::SetScene(g, newParent->gameObject()->scene_);
    } else {
        // A detached object stays in the scene it was in; only one without a scene goes to the
        // target scene.
        if (!g->scene_) g->scene_ = W().TargetScene();
        g->scene_->roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // Divides out the parent's scale per axis: world scale 6 under a parent scale of 3 gives
        // local 2. On an axis where the parent's scale is 0, the world value is kept to avoid
        // dividing by zero.
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    bool nowActive = detail::World::ActiveInHierarchy(g);
    // While objects are being constructed no callbacks run here; EndConstruction checks the
    // hierarchy itself and activates what was recorded.
    if (wasActive != nowActive && g->activeSelf_ && W().constructing == 0) W().ApplyActivation(g, nowActive);
}

void Transform::TakeOverFrom(Transform& old) {
    localPosition = old.localPosition;
    localRotation = old.localRotation;
    localScale = old.localScale;
}

}  // namespace eng
