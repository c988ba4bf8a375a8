/*
 * Returns the live story singleton, or creates and registers a new one.
 */
#include "progression/Storyline.h"

Storyline* Storyline::Get() {
    if (auto* s = instance.Get()) return s;
    auto* s = eng::GameObject::Create("STORYLINE")->AddComponent<Storyline>();
    instance = s;
    return s;
}
