// The 3D physics world on Bullet: bodies made from the collider and rigidbody components,
// stepped at the engine's fixed step, with contact events delivered to listeners.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <unordered_map>

#include "platform/physics/Physics.h"
#include "platform/physics/WorldBase.h"
#include "platform/render/Renderer.h"

namespace eng {
namespace detail {
namespace {

// The Bt and Eng overloads copy components one for one, with no axis flip or unit scale.
// Quaternions keep the order x, y, z, w on both sides.
btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector3 Eng(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion Eng(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// Taking absolute values lets a mirrored scale work: (1, -3, 2) gives 3. Spheres use it because a
// Bullet sphere can't be stretched, so the widest axis decides the radius.
float MaxOf(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Caps the ray so that an infinite maxDistance still gives a finite end point for Bullet.
constexpr float kMaxRayLength = 1e6f;
// Contact points closer than this count as touching (the usual contact offset of engines).
constexpr float kTouchDistance = 0.01f;
constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

btTransform ToBt(const Pose& p) { return btTransform(Bt(p.rotation), Bt(p.position)); }

Pose PoseOf(const Transform* t) { return {t->position(), t->rotation()}; }

// The collider's shape centre in the world.
Pose ColliderPose(const Collider& c) {
    // A mesh collider matches neither cast and keeps the default centre, since its vertices are
    // already relative to the transform.
    Vector3 center;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) center = box->center;
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) center = sphere->center;
    const Transform* t = c.transform();
    Quaternion r = t->rotation();
    // The offset is scaled before it is rotated. With no rotation, position (5, 0, 0), centre (1,
    // 0, 0) and scale 2 give (7, 0, 0). Scale is not part of the pose; MakeShape bakes it into the
    // geometry.
    return {t->position() + r * Vector3::Scale(center, t->lossyScale()), r};
}

// The tolerance keeps rounding in a pose that was just written from looking like a move made by
// other code. The squared limit 1e-10 is a distance of 1e-5, so a shift of 0.00002 counts and one
// of 0.000005 doesn't.
bool Moved(const Pose& a, const Pose& b) {
    return (a.position - b.position).sqrMagnitude() > 1e-10f || Quaternion::Angle(a.rotation, b.rotation) > 1e-3f;
}

// IsAlive is tested first, so a dead component is rejected before its game object is looked at.
bool ColliderActive(const Collider* c) { return c->IsAlive() && c->enabled() && c->gameObject()->activeInHierarchy(); }

// One Bullet object: a static or trigger collider alone, or a rigidbody with its colliders.
struct Body3D {
    Rigidbody* rb = nullptr;
    // Bullet keeps raw pointers and owns none of this: the object points at root, a compound root
    // at its parts, and a triangle shape at its entry in meshes. Each must stay alive as long as
    // something in the world uses it.
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> root;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<Collider*> colliders;  // a rigidbody's, in the order of its compound's children
    // The values the current shape was built from. Sync rebuilds when a freshly computed key
    // differs; an empty key forces that, because a computed one has at least one entry.
    std::vector<int64_t> key;
    bool inWorld = false;
    // Taken in SyncRigidbody after pending changes are applied. Contacts need it because the
    // solver has already altered the velocities by the time they are gathered.
    Vector3 velocityBeforeStep;
    // The last pose on which the transform and Bullet agreed. A transform that differs from it was
    // moved by something other than the simulation.
    Pose written;
    bool hasWritten = false;
    // A kinematic body given a velocity: the step carries it on by that velocity.
    Vector3 kinematicVelocity;
    // Decided anew for active bodies in SyncRigidbody, then read by StepWorld to advance the body
    // and by WriteBack to copy its pose out.
    bool kinematicDriven = false;

    // The collider of a contact or ray hit on this body; index is the compound child.
    Collider* ColliderAt(int index) const {
        if (colliders.empty()) return nullptr;
        // A standalone object has one collider, so the index is ignored; for a triangle mesh it
        // would be a triangle number. On a rigidbody, an index outside the list, such as -1, falls
        // back to the first collider. The result can be null after Forget has cleared an entry.
        if (!rb) return colliders[0];
        return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[index] : colliders[0];
    }
};

// Flattens what affects the shape into integers that can be compared: trigger flag, type tag,
// scaled dimensions and material. Position is left out, so moving a standalone collider doesn't
// rebuild it; SyncRigidbody adds the local poses itself.
void AppendShapeKey(std::vector<int64_t>& key, const Collider& c) {
    Vector3 s = c.transform()->lossyScale();
    auto put = [&](Vector3 v) { key.insert(key.end(), {KeyOf(v.x), KeyOf(v.y), KeyOf(v.z)}); };
    key.push_back(c.isTrigger);
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        key.push_back(1);
        put(Abs(Vector3::Scale(box->size, s)));
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        key.push_back(2);
        key.push_back(KeyOf(sphere->radius * MaxOf(s)));
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        key.push_back(3);
        key.push_back(static_cast<int64_t>(reinterpret_cast<uintptr_t>(mesh->sharedMesh.get())));
        // The pointer alone would miss a mesh edited in place, so its geometry version is part of
        // the key too.
        key.push_back(mesh->sharedMesh ? static_cast<int64_t>(mesh->sharedMesh->geometryVersion()) : 0);
        key.push_back(mesh->convex);
        // The scale keeps its sign here, unlike a box's, because mirroring really changes the
        // vertices.
        put(s);
    }
    // No material and a default one give the same key. The material has to be in the key because a
    // standalone object has it applied only when it is rebuilt.
    PhysicMaterial m = c.sharedMaterial ? *c.sharedMaterial : PhysicMaterial{};
    key.insert(key.end(), {KeyOf(m.dynamicFriction), KeyOf(m.bounciness)});
}

// The collider's shape at its own scale, centred on its pose; none for a shape without geometry.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, bool partOfBody, Body3D& owner) {
    Vector3 s = c.transform()->lossyScale();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        Vector3 half = Abs(Vector3::Scale(box->size, s)) * 0.5f;
        // Keeps a flat or zero-scaled box from having no thickness: a size of (2, 0, 2) becomes
        // half extents (1, 0.0001, 1).
        half = {std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)};
        return std::make_unique<btBoxShape>(Bt(half));
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c))
        return std::make_unique<btSphereShape>(std::max(sphere->radius * MaxOf(s), 1e-4f));
    auto* mc = dynamic_cast<const MeshCollider*>(&c);
    if (!mc || !mc->sharedMesh || mc->sharedMesh->vertexCount() == 0) return nullptr;
    const Mesh& mesh = *mc->sharedMesh;
    // Bullet's triangle mesh shape is for objects that don't move dynamically, so a mesh on a
    // rigidbody becomes a convex hull even when convex is off. Its hollows are then filled in for
    // collisions.
    if (mc->convex || partOfBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips the bounding box update per point; the single recalculation after
        // the loop covers them all, and the bounds would be stale without it.
        for (const Vector3& v : mesh.vertices()) hull->addPoint(Bt(Vector3::Scale(v, s)), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto tris = mesh.triangles();
    if (tris.empty()) return nullptr;
    auto tm = std::make_unique<btTriangleMesh>();
    const auto& v = mesh.vertices();
    // The bound drops an incomplete last triangle: 7 indices give triangles at 0 and 3, and 6 + 2
    // fails the test.
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        tm->addTriangle(Bt(Vector3::Scale(v[tris[i]], s)), Bt(Vector3::Scale(v[tris[i + 1]], s)),
                        Bt(Vector3::Scale(v[tris[i + 2]], s)));
    // The shape refers to the triangle data without owning it, so the data moves into the owner's
    // meshes to outlive this call.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(tm.get(), true);
    owner.meshes.push_back(std::move(tm));
    return shape;
}

void ApplyMaterial(btCollisionObject& o, const Collider* c) {
    PhysicMaterial m = c && c->sharedMaterial ? *c->sharedMaterial : PhysicMaterial{};
    o.setFriction(m.dynamicFriction);
    o.setRestitution(m.bounciness);
}

}  // namespace

// Sync brings Bullet's objects in line with the components, StepWorld advances them, WriteBack
// copies the results to the transforms, and GatherContacts and Deliver turn manifolds into
// listener calls. StepWorld and WriteBack rely on kinematicDriven, and GatherContacts on
// velocityBeforeStep, both set by the preceding Sync.
struct World3D : WorldBase<World3D, Collider, Rigidbody, Vector3> {
    // Declaration order matters: the dispatcher is built from config, and the world from the four
    // members above it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Each Body3D sits behind a pointer so that its address stays fixed, because Bullet stores
    // that address as the user pointer.
    std::unordered_map<const Collider*, std::unique_ptr<Body3D>> standalone;
    std::unordered_map<const Rigidbody*, std::unique_ptr<Body3D>> rigid;
    Vector3 gravity = kDefaultGravity;
    bool queriesHitTriggers = true;

    static bool IsActive(const Collider* c) { return ColliderActive(c); }
    void ResetSettings() {
        gravity = kDefaultGravity;
        queriesHitTriggers = true;
        // Bullet holds its own copy of gravity, so both must change together.
        world.setGravity(Bt(gravity));
    }

    void Forget(Collider* c) {
        Unregister(c);
        if (auto it = standalone.find(c); it != standalone.end()) {
            // The object must leave the world before it is erased, or Bullet would keep a dangling
            // pointer.
            RemoveFromWorld(*it->second);
            standalone.erase(it);
        }
        for (auto& [rb, body] : rigid)
            for (auto& part : body->colliders)
                if (part == c) {
                    // The child shape stays in the compound until the rebuild. Nulling the entry
                    // instead of erasing it keeps the later indices aligned, and contacts or rays
                    // on that child find no collider and are dropped.
                    part = nullptr;
                    body->key.clear();  // rebuilt at the next update
                }
    }
    void Forget(Rigidbody* rb) {
        Unregister(rb);
        if (auto it = rigid.find(rb); it != rigid.end()) {
            RemoveFromWorld(*it->second);
            rigid.erase(it);
        }
    }

    void RemoveFromWorld(Body3D& b) {
        if (!b.inWorld) return;
        // Rigidbodies need their own removal call because the dynamics world also lists them
        // separately. The inWorld test above makes repeated calls harmless and rules out a null
        // object here.
        if (auto* body = btRigidBody::upcast(b.object.get()))
            world.removeRigidBody(body);
        else
            world.removeCollisionObject(b.object.get());
        b.inWorld = false;
    }

    // ---- keeping Bullet's objects in line with the components ----
    void Sync() {
        // Sorts active solid colliders under their rigidbodies; the rest are handled one by one.
        // Bodies come last because their compounds need the complete lists.
        std::unordered_map<const Rigidbody*, std::vector<Collider*>> parts;
        for (Collider* c : colliders) {
            if (!ColliderActive(c)) {
                // The object is only taken out of the world and stays cached, so enabling the
                // collider again with the same shape needs no rebuild.
                if (auto it = standalone.find(c); it != standalone.end()) RemoveFromWorld(*it->second);
                continue;
            }
            // Triggers stay standalone even under a rigidbody, because the no-response flag
            // belongs to a whole Bullet object and would stop the body's solid parts from
            // colliding.
            Rigidbody* rb = c->isTrigger ? nullptr : c->attachedRigidbody();
            if (rb) {
                // The collider may have been standalone before it gained a rigidbody; left in the
                // world, it would collide twice.
                if (auto it = standalone.find(c); it != standalone.end()) RemoveFromWorld(*it->second);
                parts[rb].push_back(c);
            } else {
                SyncStandalone(c);
            }
        }
        // Indexing creates an empty list for a body without colliders, so such a body is still
        // simulated.
        for (Rigidbody* rb : bodies) SyncRigidbody(rb, parts[rb]);
    }

    void SyncStandalone(Collider* c) {
        auto& b = standalone[c];
        if (!b) b = std::make_unique<Body3D>();
        std::vector<int64_t> key;
        AppendShapeKey(key, *c);
        if (key != b->key) {
            RemoveFromWorld(*b);
            // The key is stored even if no shape comes out, so a collider without geometry isn't
            // retried until its key changes.
            b->key = key;
            b->meshes.clear();
            auto shape = MakeShape(*c, false, *b);
            // The object goes before its old shape is replaced, since it points at that shape.
            b->object.reset();
            b->root = std::move(shape);
            if (!b->root) return;
            b->object = std::make_unique<btCollisionObject>();
            b->object->setCollisionShape(b->root.get());
            b->object->setUserPointer(b.get());
            // A no-response object still produces contacts, which become trigger events, but
            // pushes nothing.
            b->object->setCollisionFlags(c->isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                      : btCollisionObject::CF_STATIC_OBJECT);
            ApplyMaterial(*b->object, c);
            b->colliders = {c};
        }
        if (!b->object) return;
        btTransform t = ToBt(ColliderPose(*c));
        b->object->setWorldTransform(t);
        b->object->setInterpolationWorldTransform(t);
        if (!b->inWorld) {
            if (c->isTrigger)
                world.addCollisionObject(b->object.get(), btBroadphaseProxy::SensorTrigger,
                                         btBroadphaseProxy::AllFilter);
            else
                world.addCollisionObject(b->object.get(), btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            b->inWorld = true;
        }
    }

    void SyncRigidbody(Rigidbody* rb, const std::vector<Collider*>& parts) {
        auto& b = rigid[rb];
        if (!b) {
            b = std::make_unique<Body3D>();
            b->rb = rb;
        }
        if (!rb->IsAlive() || !rb->gameObject()->activeInHierarchy()) {
            RemoveFromWorld(*b);
            return;
        }
        Pose pose = PoseOf(rb->transform());
        Quaternion toLocal = pose.rotation.Inverse();
        // A kinematic switch has to force a rebuild, because Bullet picks a body's collision group
        // when it is added to the world; Rebuild takes it out and it is added again below.
        std::vector<int64_t> key{rb->isKinematic};
        std::vector<Pose> local;
        for (Collider* c : parts) {
            Pose p = ColliderPose(*c);
            // Expresses the collider relative to the body: with no rotation, a body at (10, 0, 0)
            // and a collider at (12, 0, 0) give (2, 0, 0). Moving both together leaves this
            // unchanged, so it doesn't alter the key.
            local.push_back({toLocal * (p.position - pose.position), toLocal * p.rotation});
            AppendShapeKey(key, *c);
            const Pose& l = local.back();
            key.insert(key.end(), {KeyOf(l.position.x), KeyOf(l.position.y), KeyOf(l.position.z), KeyOf(l.rotation.x),
                                   KeyOf(l.rotation.y), KeyOf(l.rotation.z), KeyOf(l.rotation.w)});
        }
        if (key != b->key || !b->object) Rebuild(*b, parts, local, pose, key);
        auto* body = btRigidBody::upcast(b->object.get());
        ApplySettings(*rb, *body, b->colliders.empty() ? nullptr : b->colliders[0]);
        if (rb->isKinematic) {
            // Remembered apart from the component state, because WriteBack overwrites
            // state_.velocity. It lasts until another velocity is set.
            if (rb->state_.velocitySet) b->kinematicVelocity = rb->state_.velocity;
            const bool byVelocity = b->kinematicVelocity.sqrMagnitude() > 0;
            // Driving needs a recorded pose that the transform still matches. Without one, or
            // after an outside move, this Sync places the body at the transform and records the
            // pose instead.
            b->kinematicDriven = byVelocity && b->hasWritten && !Moved(pose, b->written);
            if (!b->kinematicDriven) {
                // Bullet derives a kinematic body's velocity from its move during the step; one
                // that moves by its velocity and was put somewhere new jumps there without speed.
                body->setWorldTransform(ToBt(pose));
                if (byVelocity) {
                    body->setInterpolationWorldTransform(ToBt(pose));
                    b->written = pose;
                    b->hasWritten = true;
                }
            }
        } else if (!b->hasWritten || Moved(pose, b->written)) {
            // Reached only when the transform was moved from outside or no pose is recorded.
            // Otherwise Bullet's own pose stands, which avoids rounding drift and lets sleeping
            // bodies sleep. The velocity is kept across the jump.
            body->setWorldTransform(ToBt(pose));
            body->setInterpolationWorldTransform(ToBt(pose));
            body->activate(true);
            b->written = pose;
            b->hasWritten = true;
        }
        // Must follow ApplySettings, because Bullet turns impulses into velocity with the mass and
        // inertia set there.
        ApplyPending(*rb, *body);
        b->velocityBeforeStep = Eng(body->getLinearVelocity());
        if (!b->inWorld) {
            world.addRigidBody(body);
            b->inWorld = true;
        }
    }

    void Rebuild(Body3D& b, const std::vector<Collider*>& parts, const std::vector<Pose>& local, const Pose& pose,
                 const std::vector<int64_t>& key) {
        Rigidbody* rb = b.rb;
        RemoveFromWorld(b);
        auto compound = std::make_unique<btCompoundShape>();
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        b.meshes.clear();
        b.colliders.clear();
        for (size_t i = 0; i < parts.size(); ++i) {
            auto shape = MakeShape(*parts[i], true, b);
            // A collider without geometry is left out of the compound, shapes and colliders alike,
            // so child number i always belongs to colliders[i].
            if (!shape) continue;
            compound->addChildShape(ToBt(local[i]), shape.get());
            shapes.push_back(std::move(shape));
            b.colliders.push_back(parts[i]);
        }
        // An existing body only gets the new compound, so its velocity survives a change of shape.
        // The component's velocities are used just for a new body.
        if (!b.object) {
            btRigidBody::btRigidBodyConstructionInfo info(rb->mass, nullptr, compound.get());
            auto body = std::make_unique<btRigidBody>(info);
            body->setUserPointer(&b);
            body->setSleepingThresholds(0.1f, 0.1f);
            body->setWorldTransform(ToBt(pose));
            body->setInterpolationWorldTransform(ToBt(pose));
            body->setLinearVelocity(Bt(rb->state_.velocity));
            body->setAngularVelocity(Bt(rb->state_.angularVelocity));
            b.object = std::move(body);
        } else {
            b.object->setCollisionShape(compound.get());
        }
        // The old shapes go only now that the body no longer points at them.
        b.root = std::move(compound);
        b.parts = std::move(shapes);
        auto* body = btRigidBody::upcast(b.object.get());
        int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(rb->isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
        // A kinematic body must not fall asleep, or its moves would be missed. The forced variant
        // is needed because the ordinary setter can't leave DISABLE_DEACTIVATION when the body
        // turns dynamic again.
        body->forceActivationState(rb->isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b.key = key;
    }

    void ApplySettings(const Rigidbody& rb, btRigidBody& body, const Collider* first) {
        btVector3 inertia(0, 0, 0);
        // Bullet treats zero mass as immovable, which suits kinematic bodies; the lower limit
        // keeps dynamic ones from becoming that by accident.
        float mass = rb.isKinematic ? 0.0f : std::max(rb.mass, 1e-4f);
        if (mass > 0) {
            // The cast holds because Rebuild gives rigidbodies no other kind of shape. An empty
            // compound has no extent to derive inertia from, so the body gets that of a solid
            // sphere of radius 1: mass 5 gives 2 on each axis.
            auto* compound = static_cast<btCompoundShape*>(body.getCollisionShape());
            if (compound->getNumChildShapes() > 0)
                compound->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(mass, mass, mass) * 0.4f;
        }
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        // Without the flag, Bullet would put world gravity back on the body when it is added or
        // when the world's gravity changes.
        body.setFlags(rb.useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.useGravity ? Bt(gravity) : btVector3(0, 0, 0));
        // Bullet's damping is the fraction lost per second; drag is a rate.
        body.setDamping(1.0f - std::exp(-std::max(rb.drag, 0.0f)), 1.0f - std::exp(-std::max(rb.angularDrag, 0.0f)));
        body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
        // A Bullet body has one friction and one restitution, so the first collider's material
        // stands for the whole compound.
        ApplyMaterial(body, first);
    }

    void ApplyPending(Rigidbody& rb, btRigidBody& body) {
        auto& s = rb.state_;
        if (!rb.isKinematic) {
            // Set velocities come before impulses and changes, which add to them; the other way
            // round they would be lost. Setting 2 and then adding a change of 3 gives 5.
            if (s.velocitySet) body.setLinearVelocity(Bt(s.velocity));
            if (s.angularVelocitySet) body.setAngularVelocity(Bt(s.angularVelocity));
            body.applyCentralForce(Bt(s.force));
            body.applyTorque(Bt(s.torque));
            body.applyCentralImpulse(Bt(s.impulse));
            body.applyTorqueImpulse(Bt(s.angularImpulse));
            body.setLinearVelocity(body.getLinearVelocity() + Bt(s.velocityChange));
            body.setAngularVelocity(body.getAngularVelocity() + Bt(s.angularVelocityChange));
            // Handled last so that a sleep request also cancels the motion queued before it.
            // Positive values sleep, negative ones wake and zero leaves the state alone.
            if (s.sleepRequest > 0) {
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
                body.setActivationState(ISLAND_SLEEPING);
            } else if (s.sleepRequest < 0) {
                body.activate(true);
            }
        }
        // Cleared for kinematic bodies too, so that forces queued meanwhile don't strike when the
        // body becomes dynamic.
        s.ClearPending();
    }

    void WriteBack() {
        for (Rigidbody* rb : bodies) {
            auto it = rigid.find(rb);
            if (it == rigid.end() || !it->second->inWorld) continue;
            Body3D& b = *it->second;
            auto* body = btRigidBody::upcast(b.object.get());
            // A kinematic body that isn't driven by velocity takes its pose from the transform, so
            // nothing is written back.
            if (!rb->isKinematic || b.kinematicDriven) {
                const btTransform& t = body->getWorldTransform();
                rb->transform()->SetPosition(Eng(t.getOrigin()));
                rb->transform()->SetRotation(Eng(t.getRotation()));
                // Read back from the transform rather than taken from Bullet, so that rounding in
                // the setters isn't seen as an outside move at the next Sync.
                b.written = PoseOf(rb->transform());
                b.hasWritten = true;
            }
            rb->state_.velocity = Eng(body->getLinearVelocity());
            rb->state_.angularVelocity = Eng(body->getAngularVelocity());
            rb->state_.sleeping = body->getActivationState() == ISLAND_SLEEPING;
        }
    }

    // ---- contacts ----
    void GatherContacts() {
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            // Picks the deepest touching point, negative distance meaning overlap. Of 0.02, 0.004
            // and -0.01 the first is too far and the last wins. A manifold with no point under the
            // limit is no contact, though Bullet still keeps it.
            int best = -1;
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (m->getContactPoint(k).getDistance() < kTouchDistance &&
                    (best < 0 || m->getContactPoint(k).getDistance() < m->getContactPoint(best).getDistance()))
                    best = k;
            if (best < 0) continue;
            const btManifoldPoint& pt = m->getContactPoint(best);
            auto* ba = static_cast<Body3D*>(m->getBody0()->getUserPointer());
            auto* bb = static_cast<Body3D*>(m->getBody1()->getUserPointer());
            if (!ba || !bb) continue;
            Collider* ca = ba->ColliderAt(pt.m_index0);
            Collider* cb = bb->ColliderAt(pt.m_index1);
            // Skips colliders that were forgotten or are no longer registered.
            if (!ca || !cb || ca == cb || !serials.count(ca) || !serials.count(cb)) continue;
            // Triggers do pair with static colliders in Bullet, but a pair without a rigidbody on
            // either side raises no events.
            if (!ca->attachedRigidbody() && !cb->attachedRigidbody()) continue;
            PairContact<Vector3> contact;
            contact.point = Eng(pt.getPositionWorldOnB());
            contact.normal = Eng(pt.m_normalWorldOnB);
            contact.separation = pt.getDistance();
            contact.impulse = contact.normal * pt.getAppliedImpulse();
            contact.relativeVelocity = VelocityOf(ca, ba) - VelocityOf(cb, bb);
            contacts.Observe(serials[ca], ca, serials[cb], cb, contact, ca->isTrigger || cb->isTrigger);
        }
    }

    Vector3 VelocityOf(Collider* c, Body3D* b) {
        if (b->rb) return b->velocityBeforeStep;
        // A trigger riding on a rigidbody moves with it.
        if (auto* rb = c->attachedRigidbody())
            if (auto it = rigid.find(rb); it != rigid.end()) return it->second->velocityBeforeStep;
        return {};
    }

    static Collision MakeCollision(Collider* self, Collider* other, const PairContact<Vector3>& c) {
        Collision col;
        col.collider = other;
        col.rigidbody = other->attachedRigidbody();
        col.gameObject = other->gameObject();
        col.transform = other->transform();
        col.relativeVelocity = c.relativeVelocity;
        col.impulse = c.impulse;
        col.contacts.push_back({c.point, c.normal, c.separation, self, other});
        return col;
    }

    void Deliver(const std::vector<ContactTracker<Collider, Vector3>::Event>& events) {
        // Entries are matched by position, so the order must stay enter, stay, exit, first for
        // collisions and then for triggers.
        static constexpr ListenerMethods<CollisionListener, Collision, Collider> kMethods{
            &CollisionListener::OnCollisionEnter, &CollisionListener::OnCollisionStay,
            &CollisionListener::OnCollisionExit,  &CollisionListener::OnTriggerEnter,
            &CollisionListener::OnTriggerStay,    &CollisionListener::OnTriggerExit};
        DeliverEvents<CollisionListener, Collision, Collider, Vector3>(events, kMethods, MakeCollision);
    }

    void StepWorld(float step) {
        for (Rigidbody* rb : bodies) {
            auto it = rigid.find(rb);
            if (it == rigid.end() || !it->second->inWorld || !it->second->kinematicDriven) continue;
            auto* body = btRigidBody::upcast(it->second->object.get());
            btTransform to = body->getWorldTransform();
            // Bullet derives kinematic velocity from the gap between the interpolation transform
            // and the world transform. At velocity 2 and step 0.02 the body moves 0.04, and 0.04 /
            // 0.02 gives 2 back, so bodies resting on it are carried along.
            body->setInterpolationWorldTransform(to);
            to.setOrigin(to.getOrigin() + Bt(it->second->kinematicVelocity * step));
            body->setWorldTransform(to);
        }
        // Zero substeps makes Bullet take one step of exactly this length, with no time saved up
        // between calls.
        world.stepSimulation(step, 0, step);
    }

    // ---- queries ----
    struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
        RayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
        int layerMask = LayerMask::Everything;
        bool hitTriggers = true;
        const Collider* only = nullptr;
        Collider* hit = nullptr;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            auto* b = static_cast<Body3D*>(r.m_collisionObject->getUserPointer());
            // For a compound, Bullet reports the child number in m_triangleIndex.
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = b ? b->ColliderAt(index) : nullptr;
            if (!c || (only && c != only) || (!hitTriggers && c->isTrigger) ||
                !LayerMask(layerMask).Contains(c->gameObject()->layer))
                return m_closestHitFraction;
            // Bullet reports a hit only if it is nearer than the closest so far, so the collider
            // stored last matches the point and normal kept by the base class.
            btScalar f = ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
            hit = c;
            return f;
        }
    };

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                      bool hitTriggers, const Collider* only) {
        Touch();
        Vector3 dir = direction.normalized();
        // Written as a negation so that a NaN distance is rejected along with zero and negative
        // ones.
        if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return std::nullopt;
        float length = std::min(maxDistance, kMaxRayLength);
        // Picks up transforms changed since the last step. The bounding boxes must then be
        // refreshed, because the ray test uses them to choose candidates.
        Sync();
        world.updateAabbs();
        btVector3 from = Bt(origin), to = Bt(origin + dir * length);
        RayCallback cb(from, to);
        cb.layerMask = layerMask;
        cb.hitTriggers = hitTriggers;
        cb.only = only;
        world.rayTest(from, to, cb);
        if (!cb.hasHit() || !cb.hit) return std::nullopt;
        // The fraction runs along the capped ray, so 0.25 of a length of 40 is a distance of 10.
        return RaycastHit{Eng(cb.m_hitPointWorld), Eng(cb.m_hitNormalWorld.normalized()),
                          cb.m_closestHitFraction * length, cb.hit};
    }
};

World3D& W3() {
    static auto* w = new World3D();  // never destroyed: components may outlive static teardown
    return *w;
}

}  // namespace detail

// ---- components ----
void Collider::OnAttached() { detail::W3().Register(this); }
Collider::~Collider() { detail::W3().Forget(this); }
Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = GetComponentInParent<Rigidbody>();
    // A rigidbody that is no longer alive counts as none, so its colliders are treated as static.
    return rb && rb->IsAlive() ? rb : nullptr;
}
std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Other colliders are passed through even when they stand in front. Layers are ignored and
    // triggers count, so a trigger can test itself.
    return detail::W3().Raycast(ray.origin, ray.direction, maxDistance, LayerMask::Everything, true, this);
}

Bounds BoxCollider::bounds() const { return TransformBounds(Bounds(center, size), transform()->localToWorldMatrix()); }
Bounds SphereCollider::bounds() const {
    // Uses the same largest-axis rule as MakeShape, so the bounds match the simulated sphere.
    // Bounds takes a full size, hence the doubling.
    float r = radius * detail::MaxOf(transform()->lossyScale());
    return Bounds(transform()->TransformPoint(center), Vector3{r, r, r} * 2.0f);
}
Bounds MeshCollider::bounds() const {
    if (!sharedMesh) return Bounds(transform()->position(), Vector3::zero());
    return TransformBounds(sharedMesh->bounds, transform()->localToWorldMatrix());
}
void MeshCollider::OnAttached() {
    // The mesh is taken from the filter once, on attaching; giving the filter another mesh later
    // doesn't change the collider. The base call is still needed to register with the world.
    if (auto* filter = GetComponent<MeshFilter>()) sharedMesh = filter->sharedMesh;
    Collider::OnAttached();
}

void Rigidbody::OnAttached() { detail::W3().Register(this); }
Rigidbody::~Rigidbody() { detail::W3().Forget(this); }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

// ---- Physics ----
namespace {
detail::World3D& Touched() {
    auto& w = detail::W3();
    w.Touch();
    return w;
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    auto& w = Touched();
    bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? w.queriesHitTriggers
                                                                      : triggers == QueryTriggerInteraction::Collide;
    return w.Raycast(origin, direction, maxDistance, layerMask, hitTriggers, nullptr);
}

Vector3 Physics::gravity() { return Touched().gravity; }
void Physics::SetGravity(Vector3 g) {
    auto& w = Touched();
    w.gravity = g;
    // The world's copy serves bodies added later; those already present also get the new value
    // through ApplySettings at the next Sync.
    w.world.setGravity(detail::Bt(g));
}
bool Physics::autoSimulation() { return Touched().autoSimulation; }
void Physics::SetAutoSimulation(bool on) { Touched().autoSimulation = on; }
bool Physics::queriesHitTriggers() { return Touched().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { Touched().queriesHitTriggers = on; }
void Physics::Simulate(float step) {
    // Zero, negative and NaN steps do nothing.
    if (step > 0) detail::W3().Simulate(step);
}
// This also hands queued forces and velocity changes to Bullet, since Sync runs ApplyPending, but
// time doesn't advance.
void Physics::SyncTransforms() { Touched().Sync(); }
uint64_t Physics::stepCount() { return Touched().steps; }

}  // namespace eng
