/*
 * Checks how long an effect lives and what happens to it at its end. The fixture builds an effect
 * with or without one child particle system, and each test then runs time to just before and just
 * after the expected end. Normal mode destroys the object, while Pooled mode switches it off and
 * keeps it.
 */
#include "foundation/anim/ParticleSystemAutoDestroy.h"

#include "platform/engine/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class ParticleSystemAutoDestroyTest : public TestWorld {
protected:
    GameObject* Effect(ParticleSystemAutoDestroy::Mode mode, float duration = -1, float lifetime = 0) {
        ConstructionScope scope;
        auto* go = GameObject::Create("Effect");
        // The default duration of -1 builds no particle system, which leads to the one second
        // fallback.
        if (duration >= 0) {
            auto* child = GameObject::Create("Sparks", go->transform());
            auto* ps = child->AddComponent<ParticleSystem>();
            ps->main.duration = duration;
            ps->main.startLifetime = MinMaxCurve(lifetime);
        }
        go->AddComponent<ParticleSystemAutoDestroy>()->mode = mode;
        return go;
    }
};

TEST_F(ParticleSystemAutoDestroyTest, WithoutParticleSystemsItEndsAfterOneSecond) {
    // A Ref turns false once its object is destroyed, so it can be tested after the end.
    Ref<GameObject> go = Effect(ParticleSystemAutoDestroy::Mode::Normal);
    RunSeconds(0.95f);
    EXPECT_TRUE(go);
    RunSeconds(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(ParticleSystemAutoDestroyTest, TheLongestSystemDecides) {
    Ref<GameObject> go = Effect(ParticleSystemAutoDestroy::Mode::Normal, 1.5f, 0.5f);
    // Duration plus start lifetime: 1.5 + 0.5 = 2.0 seconds.
    EXPECT_FLOAT_EQ(go->GetComponent<ParticleSystemAutoDestroy>()->Lifetime(), 2.0f);
    RunSeconds(1.95f);
    EXPECT_TRUE(go);
    RunSeconds(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(ParticleSystemAutoDestroyTest, APooledEffectIsSwitchedOffAndKept) {
    Ref<GameObject> go = Effect(ParticleSystemAutoDestroy::Mode::Pooled);
    RunSeconds(0.95f);
    EXPECT_TRUE(go->activeSelf());
    RunSeconds(0.1f);
    // The object must still exist here, since the next lines read through it.
    ASSERT_TRUE(go);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Log::Count("remove pooled"), 1);
    EXPECT_EQ(go->GetComponent<ParticleSystemAutoDestroy>()->state, 0);
}

}  // namespace
