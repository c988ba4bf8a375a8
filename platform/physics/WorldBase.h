#pragma once
// Internal to platform/physics: the part of the 3D and 2D worlds that doesn't depend on the
// physics library.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/ResettableHook.h"
#include "platform/engine/Time.h"
#include "platform/physics/ContactTracker.h"

namespace eng::detail {

// Keeps the components in creation order, steps the world at the engine's fixed step and turns
// each step's contacts into events. World supplies Sync, StepWorld, WriteBack, GatherContacts,
// Deliver, IsActive(C*) and ResetSettings.
template <class World, class C, class RB, class V>
struct WorldBase {
    std::vector<C*> colliders;  // creation order
    std::vector<RB*> bodies;
    std::unordered_map<const C*, uint64_t> serials;
    uint64_t nextSerial = 1;
    ContactTracker<C, V> contacts;
    bool autoSimulation = true;
    uint64_t steps = 0;
    ResettableHook hook{Phase::FixedStep, [this] {
                            if (autoSimulation) Simulate(Time::fixedDeltaTime());
                        }};

    World& Self() { return static_cast<World&>(*this); }

    // Called at every entry point: on a new engine the settings start afresh (its objects are
    // all new) and the step is registered again.
    void Touch() {
        if (!hook.Ensure()) return;
        autoSimulation = true;
        steps = 0;
        contacts.Clear();
        Self().ResetSettings();
    }

    void Register(C* c) {
        Touch();
        colliders.push_back(c);
        serials[c] = nextSerial++;
    }
    void Register(RB* rb) {
        Touch();
        bodies.push_back(rb);
    }
    void Unregister(C* c) {
        std::erase(colliders, c);
        serials.erase(c);
        contacts.Forget(c);
    }
    void Unregister(RB* rb) { std::erase(bodies, rb); }

    void Simulate(float step) {
        Touch();
        Self().Sync();
        Self().StepWorld(step);
        ++steps;
        Self().WriteBack();
        Self().GatherContacts();
        Self().Deliver(contacts.EndStep([](C* c) { return World::IsActive(c); }));
    }
};

}  // namespace eng::detail
