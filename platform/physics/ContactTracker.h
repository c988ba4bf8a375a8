#pragma once
// Internal to platform/physics: what the 3D and 2D worlds share about contact events.
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/GameObject.h"

namespace eng::detail {

// One touching pair as seen from its first collider.
template <class V>
struct PairContact {
    V point{}, normal{};   // normal points from the second collider toward the first
    V relativeVelocity{};  // first minus second, just before the step
    V impulse{};
    float separation = 0;
    void Flip() {
        normal = normal * -1.0f;
        relativeVelocity = relativeVelocity * -1.0f;
        impulse = impulse * -1.0f;
    }
};

// Compares the pairs touching after a step with those of the step before: new pairs enter,
// kept pairs stay, vanished pairs exit (unless a side is no longer active, which ends the pair
// silently). Pairs are keyed by the colliders' creation numbers, so the order of events is the
// same on every run.
template <class C, class V>
class ContactTracker {
public:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Ref<C> a, b;
        PairContact<V> contact;
        bool trigger;
    };

    void Observe(uint64_t serialA, C* a, uint64_t serialB, C* b, PairContact<V> contact, bool trigger) {
        if (serialA > serialB) {
            std::swap(serialA, serialB);
            std::swap(a, b);
            contact.Flip();
        }
        current_.try_emplace({serialA, serialB}, Entry{Ref<C>(a), Ref<C>(b), contact, trigger});
    }

    template <class IsActive>
    std::vector<Event> EndStep(IsActive isActive) {
        std::vector<Event> out;
        for (auto& [key, e] : current_)
            out.push_back({previous_.count(key) ? Phase::Stay : Phase::Enter, e.a, e.b, e.contact, e.trigger});
        for (auto& [key, e] : previous_)
            if (!current_.count(key) && e.a && e.b && isActive(e.a.Get()) && isActive(e.b.Get()))
                out.push_back({Phase::Exit, e.a, e.b, e.contact, e.trigger});
        previous_ = std::move(current_);
        current_.clear();
        return out;
    }

    void Forget(const C* c) {
        std::erase_if(previous_, [c](const auto& kv) { return kv.second.a.Get() == c || kv.second.b.Get() == c; });
        std::erase_if(current_, [c](const auto& kv) { return kv.second.a.Get() == c || kv.second.b.Get() == c; });
    }
    void Clear() {
        previous_.clear();
        current_.clear();
    }

private:
    struct Entry {
        Ref<C> a, b;
        PairContact<V> contact;
        bool trigger;
    };
    std::map<std::pair<uint64_t, uint64_t>, Entry> previous_, current_;
};

// Calls fn on every Listener among the components of the collider's object and, when its
// rigidbody sits on another object, of that object too. A listener destroyed by an earlier
// call is skipped; one that throws is logged.
template <class Listener, class C, class Fn>
void ForEachListener(C* self, const char* what, Fn fn) {
    std::vector<GameObject*> objects{self->gameObject()};
    if (auto* rb = self->attachedRigidbody(); rb && rb->gameObject() != objects[0]) objects.push_back(rb->gameObject());
    std::vector<std::pair<Ref<Component>, Listener*>> targets;
    for (GameObject* go : objects)
        for (const auto& comp : go->components())
            if (auto* l = dynamic_cast<Listener*>(comp.get())) targets.emplace_back(comp.get(), l);
    for (auto& [ref, listener] : targets) {
        if (!ref) continue;
        try {
            fn(*listener);
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " of " + ref->name() + " threw: " + e.what());
        } catch (...) { Log::Error(std::string(what) + " of " + ref->name() + " threw"); }
    }
}

// The six handlers of a listener type, and the event record its collision handlers take.
template <class Listener, class Collision, class C>
struct ListenerMethods {
    void (Listener::*collisionEnter)(const Collision&);
    void (Listener::*collisionStay)(const Collision&);
    void (Listener::*collisionExit)(const Collision&);
    void (Listener::*triggerEnter)(C*);
    void (Listener::*triggerStay)(C*);
    void (Listener::*triggerExit)(C*);
};

// Delivers a step's events to both sides of each pair. make(self, other, contact) builds the
// collision record as self sees it.
template <class Listener, class Collision, class C, class V, class Make>
void DeliverEvents(const std::vector<typename ContactTracker<C, V>::Event>& events,
                   const ListenerMethods<Listener, Collision, C>& m, Make make) {
    using P = typename ContactTracker<C, V>::Phase;
    for (const auto& e : events) {
        for (int side = 0; side < 2; ++side) {
            C* self = side == 0 ? e.a.Get() : e.b.Get();
            C* other = side == 0 ? e.b.Get() : e.a.Get();
            if (!self || !other) break;
            if (e.trigger) {
                auto fn = e.phase == P::Enter ? m.triggerEnter : e.phase == P::Stay ? m.triggerStay : m.triggerExit;
                ForEachListener<Listener>(self, "OnTrigger", [&](Listener& l) { (l.*fn)(other); });
            } else {
                PairContact<V> c = e.contact;
                if (side == 1) c.Flip();
                Collision col = make(self, other, c);
                auto fn = e.phase == P::Enter  ? m.collisionEnter
                          : e.phase == P::Stay ? m.collisionStay
                                               : m.collisionExit;
                ForEachListener<Listener>(self, "OnCollision", [&](Listener& l) { (l.*fn)(col); });
            }
        }
    }
}

// Rounds geometry to a tenth of a millimetre so that float noise in transforms doesn't rebuild
// shapes (which would also restart their contacts).
inline int64_t KeyOf(float v) { return static_cast<int64_t>(std::llround(static_cast<double>(v) * 1e4)); }

}  // namespace eng::detail
