#pragma once
#include "platform/engine/GameObject.h"

// The scene's story singleton; it holds no state.
class Storyline : public eng::Behaviour {
public:
    static inline eng::Ref<Storyline> instance;

    void Awake() override { instance = this; }
    // The live one, else a new "STORYLINE" object carrying one.
    static Storyline* Get();
};
