#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedList.h"

namespace eng {

class GameObject;
// A child object read as its transform (defined with GameObject).
struct TransformOfObject {
    static inline Transform* Of(GameObject* g);
};
// The children of a transform: their objects, owned by the parent's list, read as transforms.
using ChildList = OwnedList<GameObject, Transform, TransformOfObject>;

// Placement of an object and its place in the hierarchy: parent and ordered children.
class Transform : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const ChildList& children() const { return children_; }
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

    ~Transform() override;

private:
    Transform* parent_ = nullptr;  // a back pointer: the parent's list owns this object
    ChildList children_;
    friend class GameObject;
    friend struct detail::World;
};

}  // namespace eng
