#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Geometry.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points from the other collider toward this one
    float separation = 0;
    Collider2D* collider = nullptr;       // the other
    Collider2D* otherCollider = nullptr;  // this side's
};

// A contact as the receiving side sees it: collider, rigidbody and gameObject are the other's;
// otherCollider and otherRigidbody are this side's.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector2 relativeVelocity;  // this side's velocity minus the other's, just before the step
    std::vector<ContactPoint2D> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

// The 2D counterpart of CollisionListener, with the same delivery rules.
class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

// A 2D shape in the x-y plane following its object's transform (z is ignored). Without a
// Rigidbody2D above it, it is static; with one, it is part of that body.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vector2 offset;  // in the object's local space
    float density = 1.0f;
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;  // none: the default material

    ~Collider2D() override;
    Rigidbody2D* attachedRigidbody() const;
    // The world-space box around the shape (z of the object's position, no depth).
    virtual Bounds bounds() const = 0;

protected:
    void OnAttached() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Bounds bounds() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Bounds bounds() const override;
};

// A chain of segments through points (in local space); it collides on both sides.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius = 0;
    Bounds bounds() const override;
};

}  // namespace eng
