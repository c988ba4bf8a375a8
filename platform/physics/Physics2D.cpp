// The 2D physics world on Box2D: bodies made from the 2D collider and rigidbody components,
// stepped at the engine's fixed step, with contact events delivered to listeners.
#include <box2d/box2d.h>

#include <cmath>
#include <unordered_map>

#include "platform/physics/Physics2D.h"
#include "platform/physics/WorldBase.h"

namespace eng {
namespace detail {
namespace {

constexpr Vector2 kDefaultGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 Bt(Vector2 v) { return {v.x, v.y}; }
Vector2 Eng(const b2Vec2& v) { return {v.x, v.y}; }

struct Pose2 {
    Vector2 position;
    float angle = 0;  // radians
};

Pose2 PoseOf(const Transform* t) {
    Vector3 p = t->position();
    return {{p.x, p.y}, t->eulerAngles().z * Mathf::Deg2Rad};
}

// Box2D's angle keeps growing over full turns while a transform's may wrap, so the difference is
// folded into -pi..pi: angles 0 and 2*pi count as equal.
bool Moved(const Pose2& a, const Pose2& b) {
    float da = std::remainder(a.angle - b.angle, 2 * Mathf::PI);
    return (a.position - b.position).magnitude() > 1e-5f || std::fabs(da) > 1e-5f;
}

// A world point in the frame of a body at pose f.
Vector2 ToFrame(const Pose2& f, Vector2 world) {
    // Undoes the body's move, then its turn: with the body at (1,0) turned by 90 degrees, the
    // world point (1,2) becomes (0,2) and then (2,0). Scale stays in the result, because a Box2D
    // body has none.
    Vector2 d = world - f.position;
    float c = std::cos(-f.angle), s = std::sin(-f.angle);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

Vector2 WorldOf(const Collider2D& c, Vector2 local) {
    Vector3 w = c.transform()->TransformPoint({local.x, local.y, 0});
    return {w.x, w.y};
}

// Box2D circles can't become ellipses, so the larger axis scale counts, without its sign: (2,-3)
// gives 3.
float MaxScale2(const Transform* t) {
    Vector3 s = t->lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

bool ColliderActive(const Collider2D* c) {
    return c->IsAlive() && c->enabled() && c->gameObject()->activeInHierarchy();
}

// The collider's shapes in the frame of the body that carries it.
std::vector<std::unique_ptr<b2Shape>> ShapesOf(const Collider2D& c, const Pose2& frame) {
    std::vector<std::unique_ptr<b2Shape>> out;
    auto local = [&](Vector2 p) { return ToFrame(frame, WorldOf(c, p)); };
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        Vector2 center = local(box->offset);
        // The half axes are measured after the transform, so they carry the scale and the turn
        // relative to the body: a size of (2,1) at scale 3 gives lengths 3 and 1.5.
        Vector2 ex = local(box->offset + Vector2{box->size.x * 0.5f, 0}) - center;
        Vector2 ey = local(box->offset + Vector2{0, box->size.y * 0.5f}) - center;
        auto shape = std::make_unique<b2PolygonShape>();
        shape->SetAsBox(std::max(ex.magnitude(), b2_linearSlop), std::max(ey.magnitude(), b2_linearSlop), Bt(center),
                        std::atan2(ex.y, ex.x));
        out.push_back(std::move(shape));
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        auto shape = std::make_unique<b2CircleShape>();
        shape->m_p = Bt(local(circle->offset));
        shape->m_radius = std::max(circle->radius * MaxScale2(c.transform()), b2_linearSlop);
        out.push_back(std::move(shape));
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
        // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Each
        // segment is a shape of its own, so one collider can own several fixtures.
        for (size_t i = 0; i + 1 < edge->points.size(); ++i) {
            Vector2 a = local(edge->points[i] + edge->offset), b = local(edge->points[i + 1] + edge->offset);
            if ((b - a).magnitude() < b2_linearSlop) continue;  // Box2D can't take a zero-length edge
            auto shape = std::make_unique<b2EdgeShape>();
            shape->SetTwoSided(Bt(a), Bt(b));
            if (edge->edgeRadius > 0) shape->m_radius = edge->edgeRadius * MaxScale2(c.transform());
            out.push_back(std::move(shape));
        }
    }
    return out;
}

// Appends a fingerprint of what the fixtures are built from; the sync methods rebuild them when it
// differs from the stored one. Points are taken in the body's frame, so moving the whole body
// leaves the key alone, while moving or scaling a collider against it changes the key. A new
// property read by ShapesOf or ReplaceFixtures must be added here, or its changes go unnoticed.
void AppendShapeKey(std::vector<int64_t>& key, const Collider2D& c, const Pose2& frame) {
    PhysicsMaterial2D m = c.sharedMaterial ? *c.sharedMaterial : PhysicsMaterial2D{};
    key.insert(key.end(), {static_cast<int64_t>(reinterpret_cast<uintptr_t>(&c)), c.isTrigger, KeyOf(c.density),
                           KeyOf(m.friction), KeyOf(m.bounciness)});
    auto local = [&](Vector2 p) {
        Vector2 v = ToFrame(frame, WorldOf(c, p));
        key.insert(key.end(), {KeyOf(v.x), KeyOf(v.y)});
    };
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        // Two opposite corners alone would fit many boxes with the same diagonal; the third fixes
        // the sides and the turn.
        local(box->offset + box->size * 0.5f);
        local(box->offset - box->size * 0.5f);
        local(box->offset + Vector2{box->size.x, -box->size.y} * 0.5f);
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        local(circle->offset);
        key.push_back(KeyOf(circle->radius * MaxScale2(c.transform())));
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
        for (Vector2 p : edge->points) local(p + edge->offset);
        key.push_back(KeyOf(edge->edgeRadius));
    }
}

// One Box2D body and what was last built or written for it. CreateBody stores this record's
// address in the body's user data, so records live behind unique_ptr and stay put when a map
// rehashes.
struct Body2D {
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    std::vector<int64_t> key;
    Vector2 velocityBeforeStep;
    // The pose on which transform and body last agreed. A transform that has since left it was
    // moved from outside the simulation.
    Pose2 written;
    bool hasWritten = false;
};

b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

}  // namespace

// Sync carries component state into Box2D, StepWorld advances it, WriteBack returns poses and
// velocities, and GatherContacts and Deliver turn touching pairs into listener calls. Sync has to
// run before the step, because it hands over the pending pushes and records the velocities that
// contacts report.
struct World2D : WorldBase<World2D, Collider2D, Rigidbody2D, Vector2> {
    b2World world{Bt(kDefaultGravity)};
    std::unordered_map<const Collider2D*, std::unique_ptr<Body2D>> standalone;
    std::unordered_map<const Rigidbody2D*, std::unique_ptr<Body2D>> rigid;
    Vector2 gravity = kDefaultGravity;

    static bool IsActive(const Collider2D* c) { return ColliderActive(c); }
    void ResetSettings() {
        gravity = kDefaultGravity;
        world.SetGravity(Bt(gravity));
    }

    void Forget(Collider2D* c) {
        Unregister(c);
        DropStandalone(c);
        // Its fixtures on a rigidbody go now, so no fixture ever points at a freed collider.
        for (auto& [rb, b] : rigid) {
            if (!b->body) continue;
            for (b2Fixture* f = b->body->GetFixtureList(); f;) {
                // Read before DestroyFixture, which frees f. The loop goes on after a match, since
                // an edge collider has one fixture per segment.
                b2Fixture* next = f->GetNext();
                if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(c)) {
                    b->body->DestroyFixture(f);
                    // An empty key matches no collider's key, so the next sync rebuilds the
                    // fixtures from the colliders that remain.
                    b->key.clear();
                }
                f = next;
            }
        }
    }
    void Forget(Rigidbody2D* rb) {
        Unregister(rb);
        if (auto it = rigid.find(rb); it != rigid.end()) {
            if (it->second->body) world.DestroyBody(it->second->body);
            rigid.erase(it);
        }
    }
    void DropStandalone(const Collider2D* c) {
        if (auto it = standalone.find(c); it != standalone.end()) {
            if (it->second->body) world.DestroyBody(it->second->body);
            standalone.erase(it);
        }
    }

    b2Body* CreateBody(Body2D& b, b2BodyType type, const Pose2& pose) {
        b2BodyDef def;
        def.type = type;
        def.position = Bt(pose.position);
        def.angle = pose.angle;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
        return world.CreateBody(&def);
    }

    // Destroying a fixture also ends its contacts, so callers come here only when the key has
    // changed. CreateFixture copies the shape, so the local one may be freed after each round.
    static void ReplaceFixtures(b2Body* body, const std::vector<Collider2D*>& parts, const Pose2& frame) {
        while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
        for (Collider2D* c : parts) {
            PhysicsMaterial2D m = c->sharedMaterial ? *c->sharedMaterial : PhysicsMaterial2D{};
            for (auto& shape : ShapesOf(*c, frame)) {
                b2FixtureDef def;
                def.shape = shape.get();
                def.density = std::max(c->density, 0.0f);
                def.friction = m.friction;
                def.restitution = m.bounciness;
                def.isSensor = c->isTrigger;
                def.userData.pointer = reinterpret_cast<uintptr_t>(c);
                body->CreateFixture(&def);
            }
        }
    }

    // ---- keeping Box2D's bodies in line with the components ----
    void Sync() {
        std::unordered_map<const Rigidbody2D*, std::vector<Collider2D*>> parts;
        for (Collider2D* c : colliders) {
            Rigidbody2D* rb = ColliderActive(c) ? c->attachedRigidbody() : nullptr;
            // A collider that was switched off or came under a rigidbody gives up its static body;
            // otherwise it would collide while off, or twice.
            if (!ColliderActive(c) || rb) DropStandalone(c);
            if (rb)
                parts[rb].push_back(c);
            else if (ColliderActive(c))
                SyncStandalone(c);
        }
        // A body without active colliders gets an empty list here; its key is then empty too, and
        // old fixtures are removed.
        for (Rigidbody2D* rb : bodies) SyncRigidbody(rb, parts[rb]);
    }

    void SyncStandalone(Collider2D* c) {
        auto& b = standalone[c];
        if (!b) b = std::make_unique<Body2D>();
        Pose2 pose = PoseOf(c->transform());
        if (!b->body) b->body = CreateBody(*b, b2_staticBody, pose);
        std::vector<int64_t> key;
        // Measured in the collider's own pose, so moving it leaves the key alone and only shifts
        // the body below, while rescaling it rebuilds the fixtures. A new record's empty key
        // always differs, which builds the first ones.
        AppendShapeKey(key, *c, pose);
        if (key != b->key) {
            ReplaceFixtures(b->body, {c}, pose);
            b->key = key;
        }
        if (Moved(pose, {Eng(b->body->GetPosition()), b->body->GetAngle()}))
            b->body->SetTransform(Bt(pose.position), pose.angle);
    }

    void SyncRigidbody(Rigidbody2D* rb, const std::vector<Collider2D*>& parts) {
        auto& b = rigid[rb];
        if (!b) {
            b = std::make_unique<Body2D>();
            b->rb = rb;
        }
        bool active = rb->IsAlive() && rb->gameObject()->activeInHierarchy();
        if (!active) {
            if (b->body) b->body->SetEnabled(false);
            return;
        }
        Pose2 pose = PoseOf(rb->transform());
        if (!b->body) {
            b->body = CreateBody(*b, TypeOf(rb->bodyType), pose);
            b->body->SetLinearVelocity(Bt(rb->state_.velocity));
            b->body->SetAngularVelocity(rb->state_.angularVelocity * Mathf::Deg2Rad);
        }
        b2Body* body = b->body;
        if (body->GetType() != TypeOf(rb->bodyType)) body->SetType(TypeOf(rb->bodyType));
        std::vector<int64_t> key;
        for (Collider2D* c : parts) AppendShapeKey(key, *c, pose);
        if (key != b->key) {
            ReplaceFixtures(body, parts, pose);
            b->key = key;
        }
        // Has to follow SetType and ReplaceFixtures: both can make Box2D recompute the mass from
        // the fixtures, and this puts the component's mass back.
        ApplySettings(*rb, *body);
        // Writing the pose on every sync would keep waking bodies that have come to rest, so an
        // unmoved transform is left out.
        if (!b->hasWritten || Moved(pose, b->written)) {
            body->SetTransform(Bt(pose.position), pose.angle);
            body->SetAwake(true);
            b->written = pose;
            b->hasWritten = true;
        }
        ApplyPending(*rb, *body);
        // Taken after the pending changes, so it includes set velocities and impulses. Forces and
        // gravity act during the step and are not in it.
        b->velocityBeforeStep = Eng(body->GetLinearVelocity());
    }

    void ApplySettings(const Rigidbody2D& rb, b2Body& body) {
        if (body.IsEnabled() != rb.simulated) body.SetEnabled(rb.simulated);
        body.SetGravityScale(rb.gravityScale);
        body.SetLinearDamping(std::max(rb.drag, 0.0f));
        body.SetAngularDamping(std::max(rb.angularDrag, 0.0f));
        if (body.IsFixedRotation() != rb.freezeRotation) body.SetFixedRotation(rb.freezeRotation);
        body.SetBullet(rb.collisionDetectionMode == CollisionDetectionMode2D::Continuous);
        if (body.GetType() != b2_dynamicBody) return;
        // The body weighs what the component says; the fixtures' densities only spread it.
        float mass = std::max(rb.mass, 1e-4f);
        b2MassData md;
        body.GetMassData(&md);
        if (std::fabs(md.mass - mass) <= 1e-6f) return;
        // Inertia scales with mass for the same shape: fixtures of mass 2 and inertia 0.5 under a
        // component of mass 10 give 0.5 * 5 = 2.5.
        if (md.mass > 0) md.I *= mass / md.mass;
        md.mass = mass;
        body.SetMassData(&md);
    }

    // Set velocities replace the old ones first, then pushes add to them: on a dynamic body of
    // mass 2, a velocity set to 5, an impulse of 4 and a velocity change of 1 end at 5 + 2 + 1 =
    // 8.
    void ApplyPending(Rigidbody2D& rb, b2Body& body) {
        auto& s = rb.state_;
        if (body.GetType() != b2_staticBody) {
            if (s.velocitySet) body.SetLinearVelocity(Bt(s.velocity));
            if (s.angularVelocitySet) body.SetAngularVelocity(s.angularVelocity * Mathf::Deg2Rad);
            if (body.GetType() == b2_dynamicBody) {
                if (s.force.x != 0 || s.force.y != 0) body.ApplyForceToCenter(Bt(s.force), true);
                if (s.torque != 0) body.ApplyTorque(s.torque, true);
                if (s.impulse.x != 0 || s.impulse.y != 0) body.ApplyLinearImpulseToCenter(Bt(s.impulse), true);
                if (s.angularImpulse != 0) body.ApplyAngularImpulse(s.angularImpulse, true);
            }
            body.SetLinearVelocity(body.GetLinearVelocity() + Bt(s.velocityChange));
            body.SetAngularVelocity(body.GetAngularVelocity() + s.angularVelocityChange * Mathf::Deg2Rad);
            // Comes last, because putting a body to sleep zeroes its velocity and forces. Sleep
            // called after a push thus cancels it, while a push after Sleep turns the request into
            // a wake-up.
            if (s.sleepRequest > 0)
                body.SetAwake(false);
            else if (s.sleepRequest < 0)
                body.SetAwake(true);
        }
        // Cleared for static bodies too, so pushes don't pile up and act all at once when the type
        // changes.
        s.ClearPending();
    }

    void WriteBack() {
        for (Rigidbody2D* rb : bodies) {
            auto it = rigid.find(rb);
            if (it == rigid.end() || !it->second->body || !it->second->body->IsEnabled()) continue;
            Body2D& b = *it->second;
            b2Body* body = b.body;
            if (body->GetType() != b2_staticBody) {
                Transform* t = rb->transform();
                Vector3 p = t->position();
                Vector3 e = t->eulerAngles();
                t->SetPosition({body->GetPosition().x, body->GetPosition().y, p.z});
                t->SetRotation(Quaternion::Euler(e.x, e.y, body->GetAngle() * Mathf::Rad2Deg));
                // Read back from the transform and not from the body: the trip through a
                // quaternion can shift the angle slightly or by full turns, and the next Sync
                // compares with what PoseOf returns.
                b.written = PoseOf(t);
                b.hasWritten = true;
            }
            rb->state_.velocity = Eng(body->GetLinearVelocity());
            rb->state_.angularVelocity = body->GetAngularVelocity() * Mathf::Rad2Deg;
            rb->state_.sleeping = !body->IsAwake();
        }
    }

    // ---- contacts ----
    Vector2 VelocityBeforeStep(b2Body* body) const {
        // The user data is the address that CreateBody stored. Standalone bodies have no rb and
        // count as at rest, even when their transform was moved.
        auto* b = reinterpret_cast<const Body2D*>(body->GetUserData().pointer);
        return b && b->rb ? b->velocityBeforeStep : Vector2{};
    }

    void GatherContacts() {
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            auto* ca = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
            auto* cb = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
            if (!ca || !cb || ca == cb || !serials.count(ca) || !serials.count(cb)) continue;
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            PairContact<Vector2> contact;
            bool hasPoint = c->GetManifold()->pointCount > 0;
            // Sensor contacts have no manifold points, so their events get the position of the
            // second fixture's body and a separation of 0.
            contact.point = hasPoint ? Eng(wm.points[0]) : Eng(c->GetFixtureB()->GetBody()->GetPosition());
            contact.separation = hasPoint ? wm.separations[0] : 0;
            contact.normal = Eng(wm.normal) * -1.0f;  // Box2D's normal runs from A to B
            contact.relativeVelocity =
                VelocityBeforeStep(c->GetFixtureA()->GetBody()) - VelocityBeforeStep(c->GetFixtureB()->GetBody());
            // An edge collider can have several contacts with one partner; Observe keeps the
            // first, so a pair yields one event per step. One trigger side is enough to make it a
            // trigger event.
            contacts.Observe(serials[ca], ca, serials[cb], cb, contact, ca->isTrigger || cb->isTrigger);
        }
    }

    // DeliverEvents has already flipped the contact for the second side, so normal and relative
    // velocity fit self as they stand.
    static Collision2D MakeCollision(Collider2D* self, Collider2D* other, const PairContact<Vector2>& c) {
        Collision2D col;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = self->attachedRigidbody();
        col.gameObject = other->gameObject();
        col.transform = other->transform();
        col.relativeVelocity = c.relativeVelocity;
        col.contacts.push_back({c.point, c.normal, c.separation, other, self});
        return col;
    }

    void StepWorld(float step) { world.Step(step, kVelocityIterations, kPositionIterations); }

    void Deliver(const std::vector<ContactTracker<Collider2D, Vector2>::Event>& events) {
        static constexpr ListenerMethods<CollisionListener2D, Collision2D, Collider2D> kMethods{
            &CollisionListener2D::OnCollisionEnter2D, &CollisionListener2D::OnCollisionStay2D,
            &CollisionListener2D::OnCollisionExit2D,  &CollisionListener2D::OnTriggerEnter2D,
            &CollisionListener2D::OnTriggerStay2D,    &CollisionListener2D::OnTriggerExit2D};
        DeliverEvents<CollisionListener2D, Collision2D, Collider2D, Vector2>(events, kMethods, MakeCollision);
    }
};

World2D& W2() {
    static auto* w = new World2D();  // never destroyed: components may outlive static teardown
    return *w;
}

}  // namespace detail

// ---- components ----
void Collider2D::OnAttached() { detail::W2().Register(this); }
Collider2D::~Collider2D() { detail::W2().Forget(this); }
Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    // A rigidbody that is no longer alive counts as none, so Sync gives its active colliders
    // static bodies of their own.
    return rb && rb->IsAlive() ? rb : nullptr;
}

namespace {
// The world box around local points of the collider, widened by pad on each side.
Bounds BoundsOfPoints(const Collider2D& c, const std::vector<Vector2>& local, float pad) {
    float z = c.transform()->position().z;
    // Starting on the shape keeps the world origin out of the box. With no points, the result is a
    // zero-size box at the collider's offset.
    Vector2 w0 = detail::WorldOf(c, local.empty() ? c.offset : local[0]);
    Bounds b(Vector3{w0.x, w0.y, z}, Vector3::zero());
    for (Vector2 p : local) {
        Vector2 w = detail::WorldOf(c, p);
        // A circle of radius 0.5 at scale 2, centred on (3,1), has a pad of 1 and gives x 2..4 and
        // y 0..2.
        b.Encapsulate({w.x + pad, w.y + pad, z});
        b.Encapsulate({w.x - pad, w.y - pad, z});
    }
    return b;
}
}  // namespace

Bounds BoxCollider2D::bounds() const {
    Vector2 h = size * 0.5f;
    // A turned box can reach its extremes at different corners, so all four go in.
    return BoundsOfPoints(*this, {offset + h, offset - h, offset + Vector2{h.x, -h.y}, offset + Vector2{-h.x, h.y}}, 0);
}
Bounds CircleCollider2D::bounds() const {
    return BoundsOfPoints(*this, {offset}, radius * detail::MaxScale2(transform()));
}
Bounds EdgeCollider2D::bounds() const {
    std::vector<Vector2> p;
    for (Vector2 q : points) p.push_back(q + offset);
    return BoundsOfPoints(*this, p, 0);
}

void Rigidbody2D::OnAttached() { detail::W2().Register(this); }
Rigidbody2D::~Rigidbody2D() { detail::W2().Forget(this); }

// ---- Physics2D ----
namespace {
detail::World2D& Touched() {
    auto& w = detail::W2();
    w.Touch();
    return w;
}
}  // namespace

Vector2 Physics2D::gravity() { return Touched().gravity; }
void Physics2D::SetGravity(Vector2 g) {
    auto& w = Touched();
    w.gravity = g;
    w.world.SetGravity(detail::Bt(g));
}
bool Physics2D::autoSimulation() { return Touched().autoSimulation; }
void Physics2D::SetAutoSimulation(bool on) { Touched().autoSimulation = on; }
void Physics2D::Simulate(float step) {
    // A length of zero, below zero or NaN does nothing, not even a sync.
    if (step > 0) detail::W2().Simulate(step);
}
// Sync also uses up the pending pushes: impulses change the velocity now, while forces wait inside
// Box2D for the next step.
void Physics2D::SyncTransforms() { Touched().Sync(); }
uint64_t Physics2D::stepCount() { return Touched().steps; }

}  // namespace eng
