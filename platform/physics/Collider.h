#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Geometry.h"
#include "platform/render/Mesh.h"

namespace eng {

class Collider;
class Rigidbody;

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the other collider toward this one
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact as the receiving side sees it: collider, rigidbody and gameObject are the other's.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 relativeVelocity;  // this side's velocity minus the other's, just before the step
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

// Inherit beside eng::Behaviour (or any component) to hear the contacts of the colliders on the
// same object, and of the colliders of its rigidbody when it carries one. Contacts are reported
// after each physics step, also to components that are switched off, and only for pairs where
// at least one side has a rigidbody. A pair that stops because a collider was switched off,
// deactivated or destroyed gets no exit.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

// A 3D collision shape following its object's transform. Without a rigidbody above it, it is
// static (moving its transform moves it); with one, it is part of that body. Triggers report
// overlaps and never push.
class Collider : public Behaviour {
public:
    bool isTrigger = false;
    std::shared_ptr<PhysicMaterial> sharedMaterial;  // none: the default material

    ~Collider() override;
    // The rigidbody on this object or the nearest one above it, or none.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;
    // Where the ray meets this collider (layers and trigger settings don't matter here).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

protected:
    void OnAttached() override;
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    Bounds bounds() const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    Bounds bounds() const override;
};

// A mesh's triangles as a static shape; as a convex hull when convex is set or when it belongs
// to a rigidbody. Takes the mesh of a mesh filter on its object when added.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;
    Bounds bounds() const override;

protected:
    void OnAttached() override;
};

}  // namespace eng
