#pragma once
#include "platform/engine/GameObject.h"

// The process-wide routine host: routines that must outlive the screen object that starts them, or
// that are started by code that is no scene object, run on it. It survives every scene change.
class CoroutineManager : public eng::Behaviour {
public:
    // Weak, so it reads as none after an engine reset.
    static eng::Ref<CoroutineManager> instance;

    // The live host: the known one, else one found in the loaded scenes, else a new
    // "COROUTINE_MANAGER" object.
    static CoroutineManager* Inst();

    void Awake() override;

private:
    void BecomeInstance();
};
