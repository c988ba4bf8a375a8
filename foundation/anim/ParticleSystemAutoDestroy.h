#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

// Ends a particle effect once its longest particle system has played out (at least 1 s): the
// object is destroyed, or in a pool switched off for reuse.
class ParticleSystemAutoDestroy : public eng::Behaviour {
public:
    enum class Mode { Normal = 0, Pooled = 1 };
    static constexpr float kMinLifetime = 1.0f;

    Mode mode = Mode::Normal;
    float removeTimer = 0;
    int state = 0;  // 1 while a pooled countdown runs

    void Start() override;
    void Update() override;
    // The longest duration + start lifetime over the object's particle systems, at least 1 s.
    float Lifetime() const;

private:
    static eng::Routine DestroyLaterCR(eng::Ref<eng::GameObject> go, float seconds);
};
